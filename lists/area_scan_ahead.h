// Scanning ahead in a list run: worker threads read the download directories of the next
// areas and look up every file in them (name, attributes, size, stamp), and read each area's
// files.bbs once so that the run finds it in memory, while the run itself writes the areas
// before. The run takes the areas in its own order, one after the other, so the lists come out
// as they would from one thread. Workers only read and stat: they hand plain records back and
// touch neither the screen nor any document. The queue is bounded: at most one area per worker
// is read ahead and waits to be taken.
//
// KALMO_JOBS sets the number of workers (ListRunJobs); 1 is the run on one thread, which reads
// every directory itself when it reaches the area.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/dir_search.h"

namespace kalmo {

// The threads a list run scans with: KALMO_JOBS when it holds a number from 1 to 256, else
// the number of processor cores. Always 1 while faults are injected (the tests' fault
// injection counts the calls of one thread).
int ListRunJobs();

// What the run reads ahead of one area: native paths, resolved by the run (empty: nothing
// to read).
struct AreaToScan {
  std::string directory;
  std::string filesBbs;
};

class AreaScanAhead {
 public:
  // Starts `workers` threads (at least 1) on the areas, in their order.
  AreaScanAhead(std::vector<AreaToScan> areas, int workers);
  // Stops the workers once their current area is done.
  ~AreaScanAhead();
  AreaScanAhead(const AreaScanAhead&) = delete;
  AreaScanAhead& operator=(const AreaScanAhead&) = delete;

  // Waits for area i (taken in order 0, 1, 2, ...) and returns the entries of its directory,
  // in the order of the directory search, as a search for "*.*" with every attribute finds
  // them. They stay good until the next Take.
  const std::vector<platform::DirEntry>& Take(size_t i);
  // False when not one thread could be started (the system has none to give): then nothing is
  // read ahead and Take must not be called.
  bool Running() const { return !workers_.empty(); }

 private:
  struct Slot {
    size_t area = SIZE_MAX;  // the area the slot holds or is being read into
    bool ready = false;
    std::vector<platform::DirEntry> entries;
  };
  void Work(platform::LocalZone& zone);

  std::vector<AreaToScan> areas_;
  std::vector<Slot> slots_;  // area i lives in slot i % slots_.size()
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t next_ = 0;    // the next area a worker takes
  size_t taken_ = 0;   // areas before this one are done with: their slots are free
  bool stop_ = false;
  // One zone per worker, made on the run's thread (reading the zone is not for threads).
  std::vector<std::unique_ptr<platform::LocalZone>> zones_;
  std::vector<std::thread> workers_;
};

}  // namespace kalmo
