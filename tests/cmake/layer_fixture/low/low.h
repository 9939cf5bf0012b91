// The lower layer of the fixture.
#pragma once

int Low();
