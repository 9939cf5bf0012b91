// Loading libarchive's functions on first use.
#include "archives/libarchive_functions.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "archives/library_archive.h"

namespace kalmo {

namespace {

struct Loaded {
  LibarchiveFunctions functions;
  bool complete = false;
  std::string failure;
};

// Opens the library and looks up every function of the list; the first one missing ends it.
Loaded Load() {
  Loaded loaded;
  const char* chosen = std::getenv("KALMO_LIBARCHIVE");
  const std::string library = chosen != nullptr && *chosen != '\0' ? chosen : std::string(kLibarchiveSoname);
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    loaded.failure = library + " could not be loaded";
    return loaded;
  }
  // The handle stays open for the rest of the process: the pointers are used to its end.
  LibarchiveFunctions& f = loaded.functions;
#define KALMO_LIBARCHIVE_LOOKUP(name)                                             \
  f.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));             \
  if (f.name == nullptr) {                                                        \
    loaded.failure = library + " has no " #name;                                  \
    return loaded;                                                                \
  }
  KALMO_LIBARCHIVE_FUNCTIONS(KALMO_LIBARCHIVE_LOOKUP)
#undef KALMO_LIBARCHIVE_LOOKUP
  loaded.complete = true;
  return loaded;
}

const Loaded& TheLibrary() {
  static const Loaded loaded = Load();
  return loaded;
}

}  // namespace

const LibarchiveFunctions* Libarchive() {
  const Loaded& loaded = TheLibrary();
  return loaded.complete ? &loaded.functions : nullptr;
}

std::string LibarchiveLoadFailure() { return TheLibrary().failure; }

}  // namespace kalmo
