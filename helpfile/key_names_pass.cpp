// Key markers of the help source replaced by the names of the keys bound to their commands.
#include "helpfile/key_names_pass.h"

#include "helpfile/source_reader.h"
#include "platform/line_reader.h"
#include "platform/text.h"
#include "platform/text_writer.h"

namespace kalmo {

namespace {

constexpr size_t kMarkerLength = 4;  // the marker and three digits

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string InsertKeyNamesInLine(std::string line, const KeyDefinitionTable& keys) {
  size_t at = line.find(kKeyMarker);
  while (at != std::string::npos) {
    const std::string marker = line.substr(at, kMarkerLength);
    if (marker.size() == kMarkerLength && IsDigit(marker[1]) && IsDigit(marker[2]) &&
        IsDigit(marker[3])) {
      const CommandId command =
          static_cast<CommandId>((marker[1] - '0') * 100 + (marker[2] - '0') * 10 + (marker[3] - '0'));
      const std::string name = platform::Fit(CommandKeyName(keys, command), kKeyNameWidth);
      line = platform::ReplaceAll(line, marker, name);
      if (line.size() > platform::kMaxTextLine) line.resize(platform::kMaxTextLine);
      at += name.size();  // key names hold no marker character
    } else {
      ++at;
    }
    at = line.find(kKeyMarker, at);
  }
  return line;
}

bool InsertKeyNames(const KeyNamesFiles& files, const KeyDefinitionTable& keys,
                    CompilerConsole& console) {
  SourceLineReader source;
  if (const platform::DosError error = source.Open(files.sourcePath)) {
    console.WriteLine("Couldn't open " + files.sourceName + " : " + platform::DosErrorText(error));
    console.WriteLine(files.sourcePath);
    return false;
  }
  platform::TextWriter target;
  if (const platform::DosError error = target.Create(files.targetPath)) {
    console.WriteLine("Couldn't create " + files.targetName + " : " + platform::DosErrorText(error));
    console.WriteLine(files.targetPath);
    return false;
  }
  console.Write("Keynames are being inserted :      ");
  bool failed = false;
  std::string line;
  bool got = false;
  for (int count = 1;; ++count) {
    if (source.Next(&line, &got) != platform::kDosOk) {
      failed = true;
      break;
    }
    if (!got) break;
    if (target.WriteLine(InsertKeyNamesInLine(std::move(line), keys)) != platform::kDosOk) {
      failed = true;
      break;
    }
    console.Write("\b\b\b\b\b" + platform::PadLeft(std::to_string(count), 5));
  }
  console.Write("\r\n");
  if (failed) console.WriteLine("Something went wrong while scanning " + files.sourceName);
  const bool closed = source.Close() == platform::kDosOk;
  // The last block goes to the disk only here: a full disk may show first at this flush or
  // at the close, and it is the same failure as at any write.
  const bool written = target.Close() == platform::kDosOk;
  if (!failed && !(closed && written)) console.WriteLine("Something went wrong while scanning " + files.sourceName);
  return !failed && closed && written;
}

}  // namespace kalmo
