/*
 * Keeps compiled resources in step with their sources by remembering, in a records file beside
 * them, which files each job made from which fingerprint. Callers first add jobs, inside Try so
 * that a mistake in one source lets the rest go on, and then call Run once. Run parts the fresh
 * jobs from the stale, and worker threads make the stale ones, sharing the records and mistakes
 * under one mutex. A job that fails leaves no record, so it is stale again on the next run.
 */
#include "content/build.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include <unistd.h>

#include "engine/base/pack.h"

namespace squeeze::content {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordsFile = ".records";

// Resources can be made again, so they are not worth the wait for a sync.
void WriteProduct(const Path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << bytes).flush()) Place{file}.Fail("this file cannot be written");
}

}  // namespace

Fingerprint& Fingerprint::Add(std::string_view bytes) {
  // The product makes order count, so inputs must be added in the same order on each run. Overflow
  // simply wraps, as size_t is unsigned.
  _value = _value * 1000003 + std::hash<std::string_view>()(bytes);
  return *this;
}

Fingerprint& Fingerprint::AddFiles(const std::vector<Path>& files) {
  for (const Path& file : files) Add(file.filename().string()).Add(ReadText(file));
  return *this;
}

Fingerprint& Fingerprint::Add(const Line& line) {
  Add(line.keyword);
  for (const content::Value& word : line.words) Add(word.text);
  for (const auto& [name, value] : line.options) Add(name).Add("=").Add(value.text);
  for (const Line& child : line.children) Add(child);
  return Add("\n");
}

Build::Build(Path contentFolder, Path resourceFolder, std::string toolVersion)
    : _contentFolder(std::move(contentFolder)),
      _resourceFolder(std::move(resourceFolder)),
      _toolVersion(std::move(toolVersion)) {}

std::vector<Path> Build::Sources(const Path& folder, std::string_view extension) const {
  std::vector<Path> files;
  // A folder that is missing yields no files rather than an exception.
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(_contentFolder / folder, missing)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // The directory iterator gives no set order, and AddFiles depends on order: unsorted, unchanged
  // files could look changed.
  std::ranges::sort(files);
  return files;
}

void Build::Try(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& mistake) {
    const std::lock_guard lock(_mutex);
    _mistakes.push_back(mistake.what());
  }
}

void Build::Add(std::string name, const Fingerprint& inputs, std::function<Products()> job) {
  // Run looks records up by name, so two jobs of one name would share a record.
  if (std::ranges::count(_jobs, name, &Job::name) > 0) throw SourceError(name + " is defined twice");
  _jobs.push_back({std::move(name), Fingerprint(inputs).Add(_toolVersion).Value(), std::move(job)});
}

std::vector<std::string> Build::Run() {
  const std::vector<Record> earlier = ReadRecords();
  std::vector<const Job*> stale;
  for (const Job& job : _jobs) {
    const auto record = std::ranges::find(earlier, job.name, &Record::job);
    if (record != earlier.end() && IsFresh(*record, job)) {
      _records.push_back(*record);
    } else {
      stale.push_back(&job);
    }
  }

  // Should this run be cut short, the next must not trust what it was overwriting.
  WriteProduct(_resourceFolder / kRecordsFile, Pack(_records));
  RunJobs(stale);
  WriteProduct(_resourceFolder / kRecordsFile, Pack(_records));
  // A failed job has no record, so its earlier products would look like leftovers and be deleted.
  if (_mistakes.empty()) RemoveLeftovers();

  // Jobs that share a source find the same mistake.
  const std::set<std::string> distinct(_mistakes.begin(), _mistakes.end());
  return {distinct.begin(), distinct.end()};
}

std::vector<Build::Record> Build::ReadRecords() const {
  try {
    return Unpack<std::vector<Record>>(ReadFile(_resourceFolder / kRecordsFile).value_or(""));
  } catch (const Fault&) {
    // Records that cannot be unpacked count as none, which makes every job stale.
    return {};
  }
}

bool Build::IsFresh(const Record& record, const Job& job) const {
  return record.fingerprint == job.fingerprint &&
         std::ranges::all_of(record.files,
                             [&](const std::string& file) { return fs::exists(_resourceFolder / file); });
}

void Build::RunJobs(const std::vector<const Job*>& jobs) {
  const bool showsProgress = isatty(STDOUT_FILENO) && !jobs.empty();
  std::atomic<size_t> taken = 0;
  const auto work = [&] {
    // The atomic increment hands each index to one worker, and a worker stops once it draws one
    // past the end.
    for (size_t i; (i = taken++) < jobs.size();) {
      if (showsProgress) {
        fmt::print("\r\033[K[{}/{}] {}", i + 1, jobs.size(), jobs[i]->name);
        std::fflush(stdout);
      }
      Try([&] { RunJob(*jobs[i]); });
    }
  };
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1u); ++i) workers.emplace_back(work);
  // Destroying a jthread joins it, so the jobs are done before Run reads _records and _mistakes
  // without the lock.
  workers.clear();
  if (showsProgress) fmt::print("\n");
}

void Build::RunJob(const Job& job) {
  Record record{job.name, job.fingerprint};
  for (const auto& [file, bytes] : job.make()) {
    WriteProduct(_resourceFolder / file, bytes);
    record.files.push_back(file);
  }
  // The record comes after the last file is written: if make or a write throws, none is added.
  const std::lock_guard lock(_mutex);
  _records.push_back(std::move(record));
}

void Build::RemoveLeftovers() const {
  std::set<Path> wanted;
  for (const Record& record : _records) {
    for (const std::string& file : record.files) wanted.insert(_resourceFolder / file);
  }
  // Collected first and deleted after the walk, since it is unspecified whether an iterator
  // notices files removed under it.
  std::vector<Path> leftovers;
  for (const auto& entry : fs::recursive_directory_iterator(_resourceFolder)) {
    const bool isOwn = entry.path().filename().string().starts_with('.');
    if (!entry.is_directory() && !isOwn && !wanted.contains(entry.path())) leftovers.push_back(entry.path());
  }
  for (const Path& file : leftovers) fs::remove(file);
}

}  // namespace squeeze::content
