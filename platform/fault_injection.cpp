// The process-wide list of injected faults, consulted by every file operation of this layer.
#include "platform/fault_injection.h"

#include <vector>

namespace kalmo::platform {

namespace {

struct ActiveRule {
  FaultRule rule;
  std::string needle;  // pathContains in its folded form
  int64_t written = 0;  // bytes a diskFullAfter rule has let through
};

// Constant-initialised (the default constructor is constexpr), so usable at any time.
std::vector<ActiveRule> g_rules;

// Upper-case ASCII with "/" folded to "\", so that rules match paths however they are written.
char Fold(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c == '/') return '\\';
  return c;
}

std::string FoldPath(std::string_view path) {
  std::string folded(path);
  for (char& c : folded) c = Fold(c);
  return folded;
}

bool Contains(std::string_view path, const std::string& foldedNeedle) {
  if (foldedNeedle.empty()) return true;
  if (foldedNeedle.size() > path.size()) return false;
  for (size_t start = 0; start + foldedNeedle.size() <= path.size(); ++start) {
    size_t i = 0;
    while (i < foldedNeedle.size() && Fold(path[start + i]) == foldedNeedle[i]) ++i;
    if (i == foldedNeedle.size()) return true;
  }
  return false;
}

DosError Check(FileOp op, std::string_view path, const std::string_view* secondPath) {
  DosError result = kDosOk;
  for (ActiveRule& active : g_rules) {
    FaultRule& rule = active.rule;
    if (rule.op != op && rule.op != FileOp::Any) continue;
    if (rule.diskFullAfter >= 0) continue;  // asked by CheckWriteBudget
    bool matches = Contains(path, active.needle) ||
                   (secondPath != nullptr && Contains(*secondPath, active.needle));
    if (!matches) continue;
    if (rule.skip > 0) {
      --rule.skip;
      continue;
    }
    if (rule.times == 0) continue;
    if (rule.times > 0) --rule.times;
    if (rule.action) rule.action();
    if (result == kDosOk) result = rule.error;
  }
  return result;
}

}  // namespace

void InjectFault(const FaultRule& rule) { g_rules.push_back({rule, FoldPath(rule.pathContains)}); }

void ClearFaults() { g_rules.clear(); }

bool FaultsInjected() { return !g_rules.empty(); }

DosError CheckFault(FileOp op, std::string_view path) {
  if (g_rules.empty()) return kDosOk;
  return Check(op, path, nullptr);
}

DosError CheckWriteBudget(std::string_view path, uint32_t count, uint32_t* allowed) {
  *allowed = count;
  DosError result = kDosOk;
  for (ActiveRule& active : g_rules) {
    const FaultRule& rule = active.rule;
    if (rule.op != FileOp::Write || rule.diskFullAfter < 0 || !Contains(path, active.needle)) continue;
    const int64_t left = rule.diskFullAfter - active.written;
    if (left >= static_cast<int64_t>(*allowed)) {
      active.written += *allowed;
      continue;
    }
    *allowed = static_cast<uint32_t>(left);
    active.written = rule.diskFullAfter;
    if (result == kDosOk) result = rule.error;
  }
  return result;
}

DosError CheckFault(FileOp op, std::string_view path, std::string_view secondPath) {
  if (g_rules.empty()) return kDosOk;
  return Check(op, path, &secondPath);
}

}  // namespace kalmo::platform
