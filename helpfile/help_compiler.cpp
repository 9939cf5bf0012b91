// The two passes of the help compiler, its messages, and the finished file.
#include "helpfile/help_compiler.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "helpfile/help_content.h"
#include "helpfile/help_format.h"
#include "helpfile/help_number.h"
#include "helpfile/help_tables.h"
#include "helpfile/source_reader.h"
#include "helpfile/topic_coder.h"
#include "platform/dos_file.h"
#include "platform/file_replace.h"
#include "platform/text.h"

namespace kalmo {

namespace {

using platform::DosError;
using platform::kDosOk;

// Reads a help source twice through a stack of input files and writes one compiled file. The first
// pass measures: highest topic number, longest name, character counts. These size the arrays and
// choose the character table, and a provisional header with arrays is written to reserve their
// space. The second pass sends text through coder_ into buffer_, which goes out in blocks, while
// topic directives fill slots_, names_ and keys_. Finish sorts the topics, overwrites the reserved
// start with the final values and commits. A failing step reports through SourceError or
// OtherError, and the false it returns ends the run.
enum class Directive : uint8_t { Topic, Line, Page, Width, Index, NoIndex, Include, Wrap, NoWrap, Unknown };

struct DirectiveName {
  std::string_view name;  // compared with the first five characters of the word
  Directive directive;
};

// Longer names stand here cut to five characters, so NOINDEX is found as "NOIND", and "TOPICS"
// also counts as TOPIC. Four-letter names must match whole: "LINES" is unknown.
constexpr DirectiveName kDirectives[] = {
    {"TOPIC", Directive::Topic}, {"LINE", Directive::Line},       {"PAGE", Directive::Page},
    {"WIDTH", Directive::Width}, {"INDEX", Directive::Index},     {"NOIND", Directive::NoIndex},
    {"INCLU", Directive::Include}, {"WRAP", Directive::Wrap},     {"NOWRA", Directive::NoWrap},
};

constexpr size_t kDirectiveWordLength = 8;
constexpr size_t kComparedLength = 5;
constexpr size_t kMaxTopicName = 80;
constexpr size_t kMaxIncludeName = 79;
constexpr size_t kOutputBlock = 4096;
constexpr uint32_t kMaxNameArray = 65521;
// An index entry takes six bytes, four of offset and two of length: 10922 * 6 = 65532, the last
// multiple below 64K.
constexpr uint32_t kMaxTopicsForIndexArray = 10922;
constexpr uint32_t kMaxTopicBytes = 0xFFFE;  // 0xFFFF marks a missing topic
// Leaves room for the slack that Finish adds, so that the sum still fits in 16 bits.
constexpr uint32_t kMaxTopicCodes = 0xFFFF - kHelpBufferSlack;
constexpr int kWarningsPerPause = 8;
constexpr int kProgressEvery = 16;

constexpr char kBlank = ' ';

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && text.front() == kBlank) text.remove_prefix(1);
  return text;
}

struct ParsedDirective {
  Directive directive = Directive::Unknown;
  std::string_view argument;  // what follows the word
};

// Expects a line that starts with '!'. The argument is a view into that line, separator included:
// "!topic 12 Keys" gives Topic and " 12 Keys". Without a blank or ";" the argument is empty.
ParsedDirective ParseDirective(std::string_view line) {
  std::string_view rest = line.substr(1);
  const size_t end = std::min(rest.find_first_of(" ;"), rest.size());
  const std::string word = platform::UpperCase(rest.substr(0, std::min(end, kDirectiveWordLength)));
  const std::string_view compared = std::string_view(word).substr(0, std::min(word.size(), kComparedLength));
  ParsedDirective parsed;
  parsed.argument = rest.substr(end);
  for (const DirectiveName& d : kDirectives) {
    if (compared == d.name) parsed.directive = d.directive;
  }
  return parsed;
}

struct InputFile {
  SourceLineReader reader;
  std::string name;
  int lineNumber = 0;
  std::string line;
};

class Compiler {
 public:
  Compiler(const HelpCompileJob& job, CompilerConsole& console) : job_(job), console_(console) {}

  HelpCompileResult Run() {
    if (RunPasses() && Finish()) return HelpCompileResult::Compiled;
    return result_;
  }

 private:
  bool RunPasses() {
    if (output_.Begin(job_.outputPath) != kDosOk) return OtherError("Cannot create " + job_.outputName);
    console_.WriteLine("Pass 1 ...........");
    if (!OpenInput(job_.sourcePath, job_.sourceName) || !RunPass(1)) return false;
    if (highestTopic_ == 0) return OtherError("No help topics specified");
    // nameSize_ counts the length byte, so with an 80-character name each topic takes 81 bytes:
    // 808 topics make 65448 and pass, 809 make 65529 and fail.
    if (highestTopic_ * nameSize_ >= kMaxNameArray) return OtherError("Topic name array exceeds 64K");
    if (highestTopic_ > kMaxTopicsForIndexArray) return OtherError("File index array exceeds 64K");
    const size_t topics = highestTopic_;
    // Sized by the highest number, not by how many topics exist: numbers left out keep an empty
    // name, an unused slot and the default key.
    names_.assign(topics, std::string());
    slots_.assign(topics, HelpIndexSlot{});
    keys_.assign(topics, kDefaultIndexKey);
    header_.highestTopic = static_cast<uint16_t>(highestTopic_);
    header_.nameSize = static_cast<uint8_t>(nameSize_);
    header_.table = ChooseCharacterTable(counts_);
    // The zeros only hold the place. Finish writes this block again over the same bytes, so the
    // arrays and nameSize_ must keep their sizes from here on, or it would run into the first
    // text.
    if (!WriteHeaderAndArrays(std::vector<uint16_t>(topics, 0))) return false;

    runningOffset_ = HelpTextStart(header_);
    // Built only now because the character table depends on the counts of pass 1. The coder holds
    // a pointer to buffer_ and a callback into this object, so neither may move.
    coder_.emplace(header_.table, &buffer_, [this](const std::string& text) { Warning(text); });
    console_.WriteLine("Pass 2 ...........");
    // Pass 1 has already added up the same lines; without the reset the summary would count them
    // twice.
    totalLines_ = 0;
    if (!OpenInput(job_.sourcePath, job_.sourceName) || !RunPass(2)) return false;
    // A topic is otherwise closed by the next !TOPIC, which the last one lacks.
    if (currentTopic_ != 0 && !CloseTopic()) return false;
    return FlushOutput(true);
  }

  // --- files -------------------------------------------------------------------------------

  std::string IncludePath(const std::string& name) const {
    const bool rooted = !name.empty() && (name[0] == '/' || name[0] == '\\' ||
                                          (name.size() > 1 && name[1] == ':'));
    return rooted ? name : job_.includeDirectory + name;
  }

  bool OpenInput(const std::string& path, const std::string& name) {
    auto file = std::make_unique<InputFile>();
    if (file->reader.Open(path) != kDosOk) return OtherError(name + " not found");
    file->name = name;
    files_.push_back(std::move(file));
    // The 64 blanks wipe the progress text left on the line before the new name is shown.
    console_.Write("\r" + std::string(64, ' ') + "\r");
    ShowFileName();
    return true;
  }

  // The number is padded to five columns, which the five backspaces in RunPass and CloseInput
  // count on.
  void ShowFileName() {
    const InputFile& file = *files_.back();
    console_.Write(platform::PadRight(platform::UpperCase(file.name), 13) +
                   platform::PadLeft(std::to_string(file.lineNumber), 5));
  }

  void CloseInput() {
    console_.Write("\b\b\b\b\b\r\n");
    files_.back()->reader.Close();
    totalLines_ += files_.back()->lineNumber;
    files_.pop_back();
    if (!files_.empty()) ShowFileName();
  }

  // --- passes ------------------------------------------------------------------------------

  bool RunPass(int pass) {
    // The top of the stack is looked up afresh for each line: an !INCLUDE pushes a file that is
    // read to its end first, then the including file goes on after the directive.
    while (!files_.empty()) {
      InputFile& file = *files_.back();
      // Counted before reading, so that a read error names the line being fetched; taken back when
      // the file has ended.
      ++file.lineNumber;
      bool got = false;
      if (file.reader.Next(&file.line, &got) != kDosOk) {
        file.line.clear();
        return SourceError("Error reading from " + job_.sourceName);
      }
      if (!got) {
        --file.lineNumber;
        CloseInput();
        continue;
      }
      if (file.lineNumber % kProgressEvery == 0) {
        console_.Write("\b\b\b\b\b" + platform::PadLeft(std::to_string(file.lineNumber), 5));
      }
      if (!(pass == 1 ? PassOneLine(file.line) : PassTwoLine(file.line))) return false;
    }
    return true;
  }

  // Tells comments, text and directives apart as PassTwoLine does, but acts only on TOPIC and
  // INCLUDE; an unknown directive is not reported until pass 2.
  bool PassOneLine(const std::string& line) {
    if (!line.empty() && line[0] == ';') return true;
    if (line.empty() || line[0] != '!') {
      CountCharacters(line);
      return true;
    }
    const ParsedDirective parsed = ParseDirective(line);
    if (parsed.directive == Directive::Topic) {
      std::string_view rest = parsed.argument;
      uint32_t topic = 0;
      if (!ReadTopicNumber(&rest, &topic)) return false;
      highestTopic_ = std::max(highestTopic_, topic);
      nameSize_ = std::max<uint32_t>(nameSize_, static_cast<uint32_t>(TopicName(rest).size()) + 1);
    } else if (parsed.directive == Directive::Include) {
      return Include(parsed.argument);
    }
    return true;
  }

  bool PassTwoLine(const std::string& line) {
    if (!line.empty() && line[0] == ';') return true;
    if (line.empty() || line[0] != '!') {
      if (!coder_->TextLine(line)) return SourceError("Invalid cross-reference topic number");
      return FlushOutput(false);
    }
    const ParsedDirective parsed = ParseDirective(line);
    std::string_view rest = parsed.argument;
    uint32_t number = 0;
    switch (parsed.directive) {
      case Directive::Topic: return OpenTopic(rest);
      case Directive::Line:
        coder_->LineBreak();
        return true;
      case Directive::Page:
        coder_->PageBreak();
        return true;
      case Directive::Width:
        // The header holds one width for the whole file, so it cannot change once topics are being
        // laid out.
        if (topicOpened_) return SourceError("WIDTH statement must precede first help topic");
        if (!ReadNumber(&rest, "Width", 1, 255, &number)) return false;
        coder_->SetWrapWidth(static_cast<int>(number) - 4);
        // The header on disk was written before pass 2; this value gets there with the rewrite in
        // Finish.
        header_.width = static_cast<uint8_t>(number);
        return true;
      case Directive::Index:
        if (currentTopic_ == 0) return SourceError("INDEX statement must follow TOPIC statement");
        if (!ReadNumber(&rest, "Index number", 0, 0xFFFF, &number)) return false;
        // Topic numbers start at 1, the array at 0; the check above keeps 0 - 1 from becoming an
        // index. The last INDEX or NOINDEX of a topic wins.
        keys_[currentTopic_ - 1u] = static_cast<uint16_t>(number);
        return true;
      case Directive::NoIndex:
        if (currentTopic_ == 0) return SourceError("NOINDEX statement must follow TOPIC statement");
        keys_[currentTopic_ - 1u] = kNoIndexKey;
        return true;
      case Directive::Include: return Include(rest);
      case Directive::Wrap: coder_->SetWrap(true); return true;
      case Directive::NoWrap: coder_->SetWrap(false); return true;
      case Directive::Unknown: break;
    }
    return SourceError("Unrecognized directive");
  }

  bool Include(std::string_view argument) {
    // The source itself is the first entry, so a second means the directive stands in an included
    // file.
    if (files_.size() > 1) return OtherError("Too many nested files");
    std::string_view rest = SkipBlanks(argument);
    std::string name(rest.substr(0, std::min(rest.find(kBlank), rest.size())));
    if (name.size() > kMaxIncludeName) name.resize(kMaxIncludeName);
    return OpenInput(IncludePath(name), name);
  }

  // Pass 1: every character of a text line but cross-reference numbers, and one line end.
  void CountCharacters(std::string_view line) {
    size_t at = 0;
    while (at < line.size()) {
      // A char may be signed; codes above 127 would then become negative indexes into counts_.
      const uint8_t c = static_cast<uint8_t>(line[at]);
      Count(c);
      at = c == toolkit::kHelpCrossRef ? CrossRefEnd(line, at) : at + 1;
    }
    Count(toolkit::kHelpLineEnd);
  }

  void Count(uint8_t c) {
    // Stops at 65535: wrapping to 0 would make the most frequent character look rare to
    // ChooseCharacterTable.
    if (counts_[c] < 0xFFFF) ++counts_[c];
  }

  // --- numbers and names -------------------------------------------------------------------

  bool ReadNumber(std::string_view* text, const std::string& item, uint32_t lowest,
                  uint32_t highest, uint32_t* value) {
    switch (ReadHelpNumber(text, value)) {
      case HelpNumber::Missing: return SourceError(item + " expected");
      case HelpNumber::Invalid: return SourceError("Invalid " + item + " specified");
      case HelpNumber::Ok: break;
    }
    if (*value < lowest || *value > highest) return SourceError("Invalid " + item + " specified");
    return true;
  }

  bool ReadTopicNumber(std::string_view* text, uint32_t* topic) {
    return ReadNumber(text, "Topic number", 1, 0xFFFF, topic);
  }

  // Both passes cut names here, so slots are sized by the same rule that fills them. The rest of
  // the line belongs to the name, inner and trailing blanks included.
  static std::string TopicName(std::string_view afterNumber) {
    const std::string_view name = SkipBlanks(afterNumber);
    return std::string(name.substr(0, std::min(name.size(), kMaxTopicName)));
  }

  // --- topics ------------------------------------------------------------------------------

  bool OpenTopic(std::string_view argument) {
    // Closing first moves runningOffset_ to the end of the previous topic, which is where the new
    // one starts.
    if (currentTopic_ != 0 && !CloseTopic()) return false;
    uint32_t topic = 0;
    if (!ReadTopicNumber(&argument, &topic)) return false;
    // The source changed between the passes when a number lies beyond the highest.
    if (topic > highestTopic_) return SourceError("Invalid Topic number specified");
    HelpIndexSlot& slot = slots_[topic - 1u];
    if (slot.offset != kNoHelpTopicOffset) return SourceError("Duplicate help topic number");
    slot.offset = runningOffset_;
    std::string name = TopicName(argument);
    // A name that grew between the passes would overrun its slot in WriteHeaderAndArrays. With
    // nameSize_ 11, ten characters stay.
    if (name.size() + 1 > nameSize_) name.resize(nameSize_ - 1);
    names_[topic - 1u] = std::move(name);
    currentTopic_ = static_cast<uint16_t>(topic);
    topicOpened_ = true;
    return true;
  }

  // EndTopic gives two sizes: bytes as coded, which set the slot's length and the next offset, and
  // codes, whose largest count sets the buffer size in the header. The limits keep the 16-bit
  // casts from losing anything.
  bool CloseTopic() {
    const TopicCoder::TopicSize size = coder_->EndTopic();
    if (size.bytes > kMaxTopicBytes || size.codes > kMaxTopicCodes) {
      return SourceError("Help topic too large");
    }
    slots_[currentTopic_ - 1u].length = static_cast<uint16_t>(size.bytes);
    largestCodes_ = std::max(largestCodes_, size.codes);
    runningOffset_ += size.bytes;
    return true;
  }

  // --- messages ----------------------------------------------------------------------------

  void SourceLines() {
    const InputFile& file = *files_.back();
    console_.WriteLine("File: " + file.name);
    console_.WriteLine("Line number: " + std::to_string(file.lineNumber));
    console_.WriteLine(file.line);
  }

  void Warning(const std::string& text) {
    // Goes back to the start of the line, so the message overwrites the progress display instead
    // of following it.
    console_.Write("\r");
    console_.WriteLine("WARNING: " + text);
    SourceLines();
    if (++warnings_ % kWarningsPerPause == 0) {
      console_.WriteLine("Press any key to continue, <Esc> to quit");
    }
  }

  void ErrorLine(const std::string& text) {
    console_.Write("\r");
    console_.WriteLine("ERROR: " + text);
  }

  // An error in the source: its place is shown and the unfinished output dropped (an older
  // output file stays as it was).
  bool SourceError(const std::string& text) {
    ErrorLine(text);
    // The stack is empty when the last topic is closed after pass 2; there is no line to show
    // then.
    if (!files_.empty()) SourceLines();
    output_.Abandon();
    result_ = HelpCompileResult::SourceError;
    return false;
  }

  // Any other error: the unfinished output is dropped too.
  bool OtherError(const std::string& text) {
    ErrorLine(text);
    output_.Abandon();
    result_ = HelpCompileResult::OtherError;
    return false;
  }

  // --- output ------------------------------------------------------------------------------

  bool WriteAll(const void* bytes, size_t count) {
    uint32_t written = 0;
    // A short write counts as an error even when the call itself succeeds.
    if (output_.File().Write(bytes, static_cast<uint32_t>(count), &written) != kDosOk || written != count) {
      return OtherError("Error writing to " + job_.outputName);
    }
    return true;
  }

  // Writes the buffer's whole blocks of 4096 bytes, and with `all` what is left too.
  bool FlushOutput(bool all) {
    // With 10000 bytes in the buffer, two blocks (8192 bytes) go out and 1808 stay for later;
    // `all` writes those too.
    size_t start = 0;
    while (buffer_.size() - start >= kOutputBlock) {
      if (!WriteAll(buffer_.data() + start, kOutputBlock)) return false;
      start += kOutputBlock;
    }
    if (all && start < buffer_.size()) {
      if (!WriteAll(buffer_.data() + start, buffer_.size() - start)) return false;
      start = buffer_.size();
    }
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
  }

  bool WriteHeaderAndArrays(const std::vector<uint16_t>& order) {
    std::vector<uint8_t> bytes;
    const HelpHeaderBytes header = EncodeHelpHeader(header_);
    bytes.insert(bytes.end(), header.begin(), header.end());
    for (const std::string& name : names_) {
      // Each name takes nameSize_ bytes: length, characters, zeros. With nameSize_ 6, "Keys"
      // becomes 4, K, e, y, s, 0.
      std::vector<uint8_t> slot(nameSize_, 0);
      if (!name.empty()) {
        slot[0] = static_cast<uint8_t>(name.size());
        std::copy(name.begin(), name.end(), slot.begin() + 1);
      }
      bytes.insert(bytes.end(), slot.begin(), slot.end());
    }
    for (const HelpIndexSlot& slot : slots_) {
      uint8_t entry[kHelpIndexEntrySize];
      PutLong(entry, slot.offset);
      PutWord(entry + 4, slot.length);
      bytes.insert(bytes.end(), entry, entry + kHelpIndexEntrySize);
    }
    for (uint16_t topic : order) {
      uint8_t word[2];
      PutWord(word, topic);
      bytes.insert(bytes.end(), word, word + 2);
    }
    return WriteAll(bytes.data(), bytes.size());
  }

  bool Finish() {
    if (warnings_ > 0) console_.Write("\r\n");
    console_.WriteLine("Summary .........." + platform::PadLeft(std::to_string(totalLines_), 6) +
                       " total lines in help file");
    console_.WriteLine("Sorting...");
    const HelpTopicOrder order = SortHelpTopics(names_, keys_);
    // HelpFile::TopicCodes refuses a topic whose code count reaches this value.
    header_.biggestTopic = static_cast<uint16_t>(largestCodes_ + kHelpBufferSlack);
    header_.indexCount = order.indexCount;
    if (output_.File().Seek(0) != kDosOk) return OtherError("Error writing to " + job_.outputName);
    if (!WriteHeaderAndArrays(order.order)) return false;
    // Complete and on the disk, the new file takes the name.
    if (output_.Commit() != kDosOk) return OtherError("Error writing to " + job_.outputName);
    return true;
  }

  const HelpCompileJob& job_;
  CompilerConsole& console_;
  HelpCompileResult result_ = HelpCompileResult::OtherError;
  platform::FileReplacer output_;  // the output file takes its name only once complete
  // Held by pointer, so that the InputFile and the line RunPass is working on stay in place when
  // !INCLUDE enlarges the vector.
  std::vector<std::unique_ptr<InputFile>> files_;
  int totalLines_ = 0;
  int warnings_ = 0;
  std::array<uint16_t, 256> counts_{};
  uint32_t highestTopic_ = 0;
  uint32_t nameSize_ = 1;
  HelpFileHeader header_;
  std::vector<std::string> names_;
  std::vector<HelpIndexSlot> slots_;
  std::vector<uint16_t> keys_;

  uint16_t currentTopic_ = 0;
  bool topicOpened_ = false;
  uint32_t largestCodes_ = 0;
  // File offset at which the topic being coded starts, however much of it is still in buffer_.
  uint32_t runningOffset_ = 0;
  std::vector<uint8_t> buffer_;
  std::optional<TopicCoder> coder_;
};

}  // namespace

// The character counts and the highest topic are never reset, so each compile needs its own
// Compiler.
HelpCompileResult CompileHelp(const HelpCompileJob& job, CompilerConsole& console) {
  return Compiler(job, console).Run();
}

}  // namespace kalmo
