// Ways to make the files of one save durable together, timed on the disk the
// benchmark runs on: each way writes the given number of record files of a
// typical size under temporary names, makes them durable, renames them over
// the old files and flushes the directory once. Compare them interleaved:
//   talvo_bench --benchmark_filter=DurableSave --benchmark_enable_random_interleaving=true
//               --benchmark_repetitions=12 --benchmark_min_time=0.2
// (the record files use the last way).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr size_t kFileSize = 1664;

class ScratchDir {
 public:
  ScratchDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("talvo-durable-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directory(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(int i) const { return (path_ / ("vmas" + std::to_string(i) + ".dat")).string(); }
  std::string Dir() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

enum class Way { kFsyncEach, kWriteAllThenFsync, kWriteAllThenFdatasync, kStartAllThenFdatasync };

void Sync(int fd, Way way) {
  if (way == Way::kWriteAllThenFsync || way == Way::kFsyncEach) ::fsync(fd);
  else ::fdatasync(fd);
}

void Save(const ScratchDir& dir, int files, Way way, const std::vector<char>& bytes) {
  std::vector<int> fds;
  std::vector<std::string> temps;
  for (int i = 0; i < files; ++i) {
    temps.push_back(dir.File(i) + ".new-bench0");
    int fd = ::open(temps.back().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    if (way == Way::kFsyncEach) {
      Sync(fd, way);
      ::close(fd);
    } else {
      if (way == Way::kStartAllThenFdatasync) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
      fds.push_back(fd);
    }
  }
  for (int fd : fds) {
    Sync(fd, way);
    ::close(fd);
  }
  for (int i = 0; i < files; ++i) ::rename(temps[i].c_str(), dir.File(i).c_str());
  int d = ::open(dir.Dir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::fsync(d);
  ::close(d);
}

void BM_DurableSave(benchmark::State& state, Way way) {
  ScratchDir dir;
  const int files = static_cast<int>(state.range(0));
  std::vector<char> bytes(kFileSize);
  char n = 0;
  for (auto _ : state) {
    for (char& c : bytes) c = ++n;  // new contents every time
    Save(dir, files, way, bytes);
  }
}
BENCHMARK_CAPTURE(BM_DurableSave, fsync_each_file_as_written, Way::kFsyncEach)
    ->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DurableSave, write_all_then_fsync_each, Way::kWriteAllThenFsync)
    ->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DurableSave, write_all_then_fdatasync_each, Way::kWriteAllThenFdatasync)
    ->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DurableSave, start_all_then_fdatasync_each, Way::kStartAllThenFdatasync)
    ->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
