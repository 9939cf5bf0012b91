  headstart
	~A~A~A~A~A~A

no end