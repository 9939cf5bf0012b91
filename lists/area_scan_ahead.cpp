// Worker threads that read the next areas' directories and files.bbs ahead of the list run.
#include "lists/area_scan_ahead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <system_error>

#include "platform/fault_injection.h"
#include "platform/program_dir.h"

namespace kalmo {

namespace {

constexpr int kMaxJobs = 256;

// Reads a regular file through once, so that it is in memory when the run opens it.
void ReadThrough(const std::string& path) {
  if (path.empty()) return;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    char buffer[65536];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
  }
  ::close(fd);
}

}  // namespace

int ListRunJobs() {
  if (platform::FaultsInjected()) return 1;
  const std::string text = platform::GetEnvironment("KALMO_JOBS");
  int jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (error == std::errc() && end == text.data() + text.size() && jobs >= 1 && jobs <= kMaxJobs)
    return jobs;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, kMaxJobs));
}

AreaScanAhead::AreaScanAhead(std::vector<AreaToScan> areas, int workers)
    : areas_(std::move(areas)), slots_(static_cast<size_t>(std::max(workers, 1))) {
  for (size_t i = 0; i < slots_.size(); ++i) zones_.push_back(std::make_unique<platform::LocalZone>());
  for (size_t i = 0; i < slots_.size(); ++i) {
    try {
      workers_.emplace_back([this, i] { Work(*zones_[i]); });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones started do the work
    }
  }
}

AreaScanAhead::~AreaScanAhead() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

const std::vector<platform::DirEntry>& AreaScanAhead::Take(size_t i) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (i > taken_) {
    taken_ = i;  // the areas before i are done with: their slots may be read into again
    changed_.notify_all();
  }
  Slot& slot = slots_[i % slots_.size()];
  changed_.wait(lock, [&] { return slot.area == i && slot.ready; });
  return slot.entries;
}

void AreaScanAhead::Work(platform::LocalZone& zone) {
  for (;;) {
    size_t area = 0;
    Slot* slot = nullptr;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return stop_ || next_ >= areas_.size() || next_ < taken_ + slots_.size(); });
      if (stop_ || next_ >= areas_.size()) return;
      area = next_++;
      slot = &slots_[area % slots_.size()];
      slot->area = area;
      slot->ready = false;
    }
    // The slot is this worker's alone until it is marked ready.
    ReadThrough(areas_[area].filesBbs);
    if (areas_[area].directory.empty() ||
        platform::ListNativeDirectory(areas_[area].directory, platform::kAttrAny, zone, &slot->entries) != platform::kDosOk)
      slot->entries.clear();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      slot->ready = true;
    }
    changed_.notify_all();
  }
}

}  // namespace kalmo
