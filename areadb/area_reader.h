// The reader of one BBS kind's file-area database: it opens the BBS's files when it is made,
// then delivers one area per ReadNext until ReaderStatus turns non-zero (end of the file or an
// error). The files are only ever opened for reading.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "areadb/area_record.h"
#include "areadb/bbs_kind.h"
#include "platform/dos_error.h"
#include "platform/dos_file.h"

namespace kalmo {

// ReaderStatus values besides DOS error numbers.
inline constexpr uint16_t kReaderEndOfText = 1;     // a text database has no more lines
inline constexpr uint16_t kReaderReadPastEnd = 100; // a record file ended before a whole record

class AreaReader {
 public:
  virtual ~AreaReader();
  AreaReader(const AreaReader&) = delete;
  AreaReader& operator=(const AreaReader&) = delete;

  // Advances to the next area. Afterwards ReaderStatus() is 0 and the Cur... fields describe
  // the area, or it is non-zero (a DOS error, kReaderEndOfText, kReaderReadPastEnd) and the
  // list has ended.
  virtual void ReadNext() noexcept = 0;
  // Closes the files; the DOS result is kept in CloseResult().
  virtual void Done() noexcept;

  const std::string& CurName() const { return curName_; }
  const std::string& CurPath() const { return curPath_; }
  const std::string& CurFilesBbs() const { return curFilesBbs_; }
  int32_t CurLevel() const { return curLevel_; }
  const std::string& CurNumber() const { return curNumber_; }  // always 9 characters
  uint16_t ReaderStatus() const { return readerStatus_; }
  const std::string& BbsPath() const { return bbsPath_; }
  uint32_t RecordNumber() const { return recordNumber_; }
  platform::DosError CloseResult() const { return closeResult_; }
  // The database file opened (or tried) last, as BbsPath() + its name: the one a failure to
  // open concerns, and the one the areas come from.
  const std::string& DataFilePath() const { return dataFilePath_; }

 protected:
  // bbsPath: the "Path to BBS files" setting; the backslash rule is applied to it.
  explicit AreaReader(std::string_view bbsPath);

  // Opens a database file of BbsPath() for reading into file; a failure goes to ReaderStatus.
  bool OpenDataFile(platform::DosFile& file, std::string_view fileName) noexcept;
  // Closes a file if it is open, keeping the result in CloseResult().
  void CloseDataFile(platform::DosFile& file) noexcept;

  // Setters that apply the rules every kind shares: a name keeps 45 characters; a path gets
  // the backslash rule and keeps 79; a list file name keeps 79 and an empty one means
  // CurPath() + "FILES.BBS" (so set the path first).
  void SetCurName(std::string_view name);
  void SetCurPath(std::string_view path);
  void SetCurFilesBbs(std::string_view listFileName);

  std::string curName_;
  std::string curPath_;
  std::string curFilesBbs_;
  int32_t curLevel_ = 0;
  std::string curNumber_;
  uint16_t readerStatus_ = 0;
  std::string bbsPath_;
  uint32_t recordNumber_ = 0;  // records read so far (kinds that number areas by position)
  platform::DosFile dataFile_;
  platform::DosError closeResult_ = platform::kDosOk;
  std::string dataFilePath_;
};

// The reader of a kind, its files already opened (check ReaderStatus()); nullptr for a kind
// outside 0..9.
std::unique_ptr<AreaReader> CreateAreaReader(BbsKind kind, std::string_view bbsPath);

}  // namespace kalmo
