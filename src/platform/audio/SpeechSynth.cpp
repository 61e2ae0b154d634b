/*
 * Renders a line of text to sound by running an external program and reading back the WAVE file it
 * writes. Speak makes a scratch folder, puts the text in it, has Run start the program and wait
 * for it, then loads the result through ClipFile. A failed step gives nullopt, and the folder goes
 * when Speak returns, by which time the samples are in memory.
 */
#include "platform/audio/SpeechSynth.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/ClipFile.h"

extern char** environ;

namespace engine::SpeechSynth {

namespace {

// A private scratch folder, removed with everything in it.
class ScratchDir {
 public:
  ScratchDir() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string. When it
    // fails, path_ stays empty, which Speak checks and the destructor skips.
    std::string pattern = (std::filesystem::temp_directory_path() / "crust-speech-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs the program with exactly these arguments, its output discarded; true
// when it ran and exited with 0.
bool Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  // The pointers lead into args, which this function owns by value, so they stay valid and
  // writable through the spawn.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // posix_spawnp looks the program up on PATH and returns the error number itself instead of
  // setting errno.
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  // A signal can interrupt the wait, so EINTR means wait again; giving up there would leave the
  // child unreaped.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<PcmData> Speak(const std::string& text, const SpeechVoice& voice) {
  ScratchDir scratch;
  if (scratch.path().empty()) return std::nullopt;
  const auto textFile = scratch.path() / "line.txt";
  const auto wavFile = scratch.path() / "line.wav";
  {
    // The inner scope closes the file before the program opens it, and the flush exposes a failed
    // write, such as a full disk, while it can still be reported.
    std::ofstream out(textFile, std::ios::binary);
    out << text;
    if (!out.flush()) return std::nullopt;
  }
  const bool spoke = Run({"espeak-ng", "-v", voice.name, "-s", std::to_string(voice.wordsPerMinute), "-p",
                          std::to_string(voice.pitch), "-w", wavFile.string(), "-f", textFile.string()});
  if (!spoke) return std::nullopt;
  auto pcm = ClipFile::Read(wavFile);
  if (!pcm || pcm.value().samples.empty()) return std::nullopt;
  return std::move(pcm).value();
}

}  // namespace engine::SpeechSynth
