#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "content/source.h"

namespace squeeze::content {

// All that a job's result depends on, boiled down to a number.
class Fingerprint {
 public:
  Fingerprint& Add(std::string_view bytes);
  // Their names and their contents.
  Fingerprint& AddFiles(const std::vector<Path>& files);
  // What the line and its children say, wherever in their file they stand.
  Fingerprint& Add(const Line& line);

  size_t Value() const { return _value; }

 private:
  size_t _value = 0;
};

// The resources that a job makes: bytes by path, such as "Models/palm.bin".
using Products = std::map<std::string, std::string>;

// One run of the content compiler. Each kind of content adds its jobs; Run does those whose fingerprint has
// changed, side by side, and removes the resources that no job makes any more.
class Build {
 public:
  // A change of `toolVersion` makes every job run again.
  Build(Path contentFolder, Path resourceFolder, std::string toolVersion = "");

  const Path& ContentFolder() const { return _contentFolder; }
  // The files with that extension at any depth below a folder of the content, in order.
  std::vector<Path> Sources(const Path& folder, std::string_view extension) const;

  // Runs `work` now, and notes the mistake if it finds one: for reading sources and adding their jobs.
  void Try(const std::function<void()>& work);
  // The job runs later, on any thread. Its name shows in the progress and is unique.
  void Add(std::string name, const Fingerprint& inputs, std::function<Products()> job);

  // The mistakes found, each as "file:line: what is wrong".
  std::vector<std::string> Run();

 private:
  struct Job {
    std::string name;
    size_t fingerprint;
    std::function<Products()> make;
  };

  // What a job made when it last succeeded.
  struct Record {
    void Fields(auto& field) { field(job, fingerprint, files); }

    std::string job;
    size_t fingerprint = 0;
    std::vector<std::string> files;
  };

  std::vector<Record> ReadRecords() const;
  bool IsFresh(const Record& record, const Job& job) const;
  void RunJobs(const std::vector<const Job*>& jobs);
  void RunJob(const Job& job);
  void RemoveLeftovers() const;

  Path _contentFolder;
  Path _resourceFolder;
  std::string _toolVersion;
  std::vector<Job> _jobs;

  std::mutex _mutex;
  std::vector<Record> _records;
  std::vector<std::string> _mistakes;
};

}  // namespace squeeze::content
