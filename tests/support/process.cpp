/*
 * Starts a program with pipes on its standard streams and controls it until it ends. After the
 * fork the child puts the pipes in place and executes the program, while the parent keeps the
 * other ends. Output is read through a LineReader in waits of a second, and the end is awaited by
 * polling; both give up after kPatienceSeconds. Running collects the exit code, on which Signal,
 * Wait and Kill rely.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <stdexcept>

namespace Korvan {
namespace {

std::vector<std::string> Environment(const OrderedMap<std::string, std::string>& changes) {
  std::vector<std::string> entries;
  for (char** inherited = environ; *inherited; ++inherited) {
    const std::string_view entry = *inherited;
    // A changed name is skipped here even if its new value is empty, which is how an empty value
    // removes a variable.
    if (!entry.starts_with("KORVAN_") && !changes.Contains(entry.substr(0, entry.find('=')))) {
      entries.emplace_back(entry);
    }
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) entries.push_back(name + '=' + value);
  }
  return entries;
}

// The pointers lead into `texts`, which must outlive them. The null marks the end for exec.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

void CheckPatience(std::time_t since, const char* awaited) {
  if (std::difftime(std::time(nullptr), since) > Process::kPatienceSeconds) {
    throw std::runtime_error(std::string("a program hangs: it did not ") + awaited);
  }
}

}  // namespace

Process::Process(const Setup& setup) {
  // Otherwise writing to a program that has ended would kill the test, instead of making WriteLine
  // return false.
  std::signal(SIGPIPE, SIG_IGN);
  const auto environment = Environment(setup.environment);
  const auto arguments = Pointers(setup.arguments);
  const auto variables = Pointers(environment);
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || (id = fork()) < 0) {
    throw std::runtime_error("cannot start " + setup.arguments.front());
  }
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC;
    // The copies that dup2 makes lack O_CLOEXEC, so they survive the exec while the pipes' own
    // descriptors close.
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(setup.logFile.empty() ? out[1] : open(setup.logFile.c_str(), flags, 0600), STDERR_FILENO);
    execvpe(arguments.front(), arguments.data(), variables.data());
    _exit(127);
  }
  close(in[0]);
  // With this copy left open, reading would never reach the end of the output.
  close(out[1]);
  input = in[1];
  output = out[0];
  reader.emplace(output);
}

Process::~Process() {
  Kill();
  close(input);
  close(output);
}

bool Process::WriteLine(std::string_view line) {
  const std::string text = std::string(line) + '\n';
  return write(input, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::optional<std::string> Process::ReadLine() {
  for (const auto start = std::time(nullptr); !reader->Ended(); CheckPatience(start, "answer")) {
    if (auto line = reader->Next(1)) return line;
  }
  return std::nullopt;
}

std::string Process::ReadAll() {
  std::string text;
  while (const auto line = ReadLine()) text += *line + '\n';
  return text;
}

bool Process::Running() {
  int status = 0;
  // waitpid gives the status only once, and afterwards the id may pass to another process. So the
  // code is kept, and Signal asks here first. Death by SIGKILL, which is 9, gives 137.
  if (!exitCode && waitpid(id, &status, WNOHANG) == id) {
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return !exitCode;
}

void Process::Signal(int signal) {
  if (Running()) kill(id, signal);
}

int Process::Wait() {
  for (const auto start = std::time(nullptr); Running(); CheckPatience(start, "end")) usleep(2000);
  return *exitCode;
}

void Process::Kill() {
  Signal(SIGKILL);
  Wait();
}

std::string ProgramPath(std::string_view name) { return KORVAN_PROGRAMS "/" + std::string(name); }

}  // namespace Korvan
