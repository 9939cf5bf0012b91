// Adopted descriptions: making the picture text, and knowing an adopted description again.
#include "filesbbs/adopted_text.h"

#include <cstdint>
#include <vector>

#include "filesbbs/download_counter.h"
#include "filesbbs/line_grammar.h"
#include "platform/text.h"

namespace kalmo {

namespace {

constexpr std::string_view kPictureMeta = "~G";
// What a picture that could not be read leaves in a description (its leading blank removed).
constexpr std::string_view kUnreadablePictures[] = {"No GIF picture", "No JPEG/JFIFF"};
// The longest date "~D" stands for (a country date with a four-digit year and separators).
constexpr size_t kLongestDate = 10;
constexpr size_t kLongestNumber = 5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDateCharacter(char c) { return IsDigit(c) || c == '-' || c == '/' || c == '.'; }

// A template cut into what each of its characters stands for: a character of its own, or one
// of the meta strings -- a date, picture information, a number (width, height, colours).
enum class PieceKind : uint8_t { Literal, Date, Picture, Number };
struct Piece {
  PieceKind kind = PieceKind::Literal;
  char character = 0;  // Literal: upper-cased
};
using Pieces = std::vector<Piece>;

// The pieces of an adopted text ("~D", "~G") or of a picture template ("~W", "~H", "~P").
Pieces Cut(std::string_view text, bool pictureTemplate) {
  Pieces pieces;
  const std::string trimmed = platform::Trim(text);
  for (size_t i = 0; i < trimmed.size(); ++i) {
    if (trimmed[i] == '~' && i + 1 < trimmed.size()) {
      const char meta = trimmed[i + 1];
      const bool adoptedMeta = !pictureTemplate && (meta == 'D' || meta == 'G');
      const bool pictureMeta = pictureTemplate && (meta == 'W' || meta == 'H' || meta == 'P');
      if (adoptedMeta || pictureMeta) {
        pieces.push_back({pictureMeta ? PieceKind::Number : meta == 'D' ? PieceKind::Date : PieceKind::Picture, 0});
        ++i;
        continue;
      }
    }
    pieces.push_back({PieceKind::Literal, platform::UpperDos(trimmed[i])});
  }
  return pieces;
}

// Whether a text (upper-cased, trimmed) is what the pieces of an adopted text describe. Every
// place a meta string may end is tried, each (piece, position) once, and the places where
// picture information from a position may end are worked out once per position, so that no
// template makes it slow. The picture forms hold characters and numbers only.
class PieceMatch {
 public:
  PieceMatch(const Pieces& pieces, std::string_view text, const std::vector<Pieces>& pictureForms)
      : pieces_(pieces), text_(text), pictureForms_(pictureForms),
        known_((pieces.size() + 1) * (text.size() + 1), kUnknown), pictureEnds_(text.size() + 1) {}

  bool Whole() { return From(0, 0); }

 private:
  static constexpr int8_t kUnknown = -1;
  using Places = std::vector<bool>;  // by position in the text, 0..size

  bool From(size_t piece, size_t at) {
    if (piece == pieces_.size()) return at == text_.size();
    int8_t& known = known_[piece * (text_.size() + 1) + at];
    if (known == kUnknown) known = Try(piece, at) ? 1 : 0;
    return known == 1;
  }

  bool Try(size_t piece, size_t at) {
    const Piece& p = pieces_[piece];
    switch (p.kind) {
      case PieceKind::Literal:
        return at < text_.size() && text_[at] == p.character && From(piece + 1, at + 1);
      case PieceKind::Number:
        for (size_t end = at + 1; end <= text_.size() && end - at <= kLongestNumber && IsDigit(text_[end - 1]); ++end)
          if (From(piece + 1, end)) return true;
        return false;
      case PieceKind::Date: {
        bool digit = false;
        for (size_t end = at + 1; end <= text_.size() && end - at <= kLongestDate && IsDateCharacter(text_[end - 1]);
             ++end) {
          digit = digit || IsDigit(text_[end - 1]);
          if (digit && From(piece + 1, end)) return true;
        }
        return false;
      }
      case PieceKind::Picture: {
        const Places& ends = PictureEnds(at);
        for (size_t end = at; end <= text_.size(); ++end)
          if (ends[end] && From(piece + 1, end)) return true;
        return false;
      }
    }
    return false;
  }

  // Where picture information that starts at a position may end, by any of the forms.
  const Places& PictureEnds(size_t at) {
    Places& ends = pictureEnds_[at];
    if (!ends.empty()) return ends;
    ends.assign(text_.size() + 1, false);
    for (const Pieces& form : pictureForms_) {
      Places reached(text_.size() + 1, false);
      reached[at] = true;
      for (const Piece& p : form) {
        Places next(text_.size() + 1, false);
        for (size_t pos = at; pos <= text_.size(); ++pos) {
          if (!reached[pos]) continue;
          if (p.kind == PieceKind::Literal) {
            if (pos < text_.size() && text_[pos] == p.character) next[pos + 1] = true;
            continue;
          }
          for (size_t end = pos + 1; end <= text_.size() && end - pos <= kLongestNumber && IsDigit(text_[end - 1]); ++end)
            next[end] = true;
        }
        reached.swap(next);
      }
      for (size_t pos = at; pos <= text_.size(); ++pos) ends[pos] = ends[pos] || reached[pos];
    }
    return ends;
  }

  const Pieces& pieces_;
  std::string_view text_;
  const std::vector<Pieces>& pictureForms_;
  std::vector<int8_t> known_;
  std::vector<Places> pictureEnds_;
};

// A description without its counter, trimmed.
std::string WithoutCounter(std::string_view description) {
  const std::string line = std::string(kDescriptionColumn - 1, ' ') + std::string(WithoutLeadingBlanks(description));
  return platform::Trim(DescriptionWithoutCounter(line));
}

}  // namespace

std::string PictureDescription(std::string_view pictureText, std::string_view info) {
  if (pictureText.find(kPictureMeta) != std::string_view::npos)
    return platform::ReplaceAll(pictureText, kPictureMeta, info);
  const std::string text = platform::TrimTrailingSpaces(pictureText);
  if (info.empty()) return text;
  return text.empty() ? std::string(info) : text + " " + std::string(info);
}

bool IsAdoptPlaceholder(std::string_view description, const AdoptedTexts& texts) {
  const std::string bare = platform::UpperCase(WithoutCounter(description));
  if (bare.empty() || bare == platform::UpperCase(kDescriptionMissing)) return true;
  // A description that starts with a number ("800x600 ...") reads as one with a counter: it
  // is compared whole too, with the setting whole.
  const std::string whole = platform::UpperCase(platform::Trim(description));
  std::vector<Pieces> pictureForms{Cut(texts.gifTemplate, true), Cut(texts.jpegTemplate, true)};
  for (std::string_view unreadable : kUnreadablePictures) pictureForms.push_back(Cut(unreadable, true));
  // The picture text with the information and without it (a picture that gave none).
  for (const std::string& adopted : {texts.plain, PictureDescription(texts.picture, kPictureMeta),
                                     PictureDescription(texts.picture, "")}) {
    const Pieces withoutCounter = Cut(WithoutCounter(adopted), false);
    const Pieces asWritten = Cut(adopted, false);
    if (!withoutCounter.empty() && PieceMatch(withoutCounter, bare, pictureForms).Whole()) return true;
    if (!asWritten.empty() && PieceMatch(asWritten, whole, pictureForms).Whole()) return true;
  }
  return false;
}

std::string LeadingCounter(std::string_view description) {
  const std::string line = std::string(kDescriptionColumn - 1, ' ') + std::string(description);
  const size_t rest = DescriptionWithoutCounter(line).size();
  return rest < description.size() ? std::string(description.substr(0, description.size() - rest)) : std::string();
}

}  // namespace kalmo
