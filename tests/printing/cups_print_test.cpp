// Printing through a real CUPS spooler: a private scheduler on a loopback port with its own
// configuration and spool, a cups-pdf queue, a direct print and a screen-print of an X/Y graph
// through the cups driver; each arrives as a PDF file of one page.

#include <QGuiApplication>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "document/fixed_text.h"
#include "platform/profile.h"
#include "platform/window_system.h"
#include "platform/qt/qt_print_drivers.h"
#include "printing/print_band.h"
#include "resources/command_ids.h"
#include "tests/support/program_fixture.h"

// The environment passed to posix_spawn, which includes CUPS_SERVER once the test has set it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Fixed paths of the tools and cups-pdf files; the test skips if any of them is absent.
constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kLpadmin = "/usr/sbin/lpadmin";
constexpr const char* kPdfinfo = "/usr/bin/pdfinfo";
constexpr const char* kCupsPdfBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kCupsPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

// Runs args[0] by its full path, with no PATH search. Standard output is appended to output and
// standard error goes to the same file. Returns -1 if the spawn fails.
pid_t Spawn(const std::vector<std::string>& args, const std::string& output) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// A child that ends with this process, also when the test crashes.
pid_t SpawnTied(const std::vector<std::string>& args, const std::string& output) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The parent's death sends SIGTERM to this child.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // If the parent died between fork and prctl, no death signal will ever arrive, so the child
  // quits here instead.
  if (getppid() != parent) _exit(1);
  const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd >= 0) {
    dup2(fd, 1);
    dup2(fd, 2);
  }
  execv(argv[0], argv.data());
  // 127 marks a failed exec.
  _exit(127);
}

// Gives the child's exit code, or -1 if it could not be started or ended by a signal.
int RunToEnd(const std::vector<std::string>& args, const std::string& output) {
  const pid_t pid = Spawn(args, output);
  if (pid < 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Binding to port 0 lets the kernel choose a free loopback port, which getsockname reads back. The
// socket is closed so the scheduler can bind that port; -1 means no port was found.
int FreeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = -1;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(fd);
  return port;
}

// The connect succeeds only once something is listening on the port.
bool Accepts(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

// A scheduler of our own: started in the constructor, stopped in the destructor.
class PrivateScheduler {
 public:
  // Every directory gets mode 0755 set explicitly, whatever the umask, so the scheduler and its
  // filters, which run as other users, can reach them; out is made world-writable so the cups-pdf
  // backend can put its PDFs there.
  explicit PrivateScheduler(const fs::path& root) : root_(root) {
    for (const char* dir : {"etc", "etc/ppd", "spool", "tmp", "cache", "state", "log", "out",
                            "cups-pdf-spool"}) {
      fs::create_directories(root_ / dir);
      chmod((root_ / dir).c_str(), 0755);
    }
    chmod(root_.c_str(), 0755);
    // Filters run as the scheduler's unprivileged user and write their temporary files here.
    chmod((root_ / "tmp").c_str(), 01777);
    chmod((root_ / "out").c_str(), 0777);
    port_ = FreeLoopbackPort();
    // The scheduler listens only on the loopback port chosen above, and its location and policy
    // entries let any client submit jobs without authentication.
    Write(root_ / "etc/cupsd.conf",
          "Listen 127.0.0.1:" + std::to_string(port_) +
              "\nLogLevel info\nWebInterface No\nBrowsing Off\nDefaultAuthType None\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    // Every directory the scheduler writes to lies under root_, while ServerBin and DataDir use
    // the system's filters, backends and data.
    Write(root_ / "etc/cups-files.conf",
          "ServerRoot " + (root_ / "etc").string() + "\nRequestRoot " + (root_ / "spool").string() +
              "\nTempDir " + (root_ / "tmp").string() + "\nCacheDir " +
              (root_ / "cache").string() + "\nStateDir " + (root_ / "state").string() +
              "\nErrorLog " + (root_ / "log/error_log").string() + "\nAccessLog " +
              (root_ / "log/access_log").string() + "\nPageLog " +
              (root_ / "log/page_log").string() +
              "\nPrintcap " + (root_ / "etc/printcap").string() +
              "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nSystemGroup root\n"
              "Sandboxing Relaxed\n");
    // cups-pdf reads the settings of queue URI cups-pdf:/NAME from the system's
    // cups-pdf-NAME.conf: a file of this run's own, removed at the end.
    instance_ = "vortelin-" + std::to_string(getpid());
    // This file goes into the system's /etc/cups, which takes root; the destructor removes it.
    instanceConf_ = fs::path("/etc/cups") / ("cups-pdf-" + instance_ + ".conf");
    // Out and AnonDirName both point at root_/out, so the PDFs land there whichever user the job
    // runs as; UserUMask 0000 leaves them readable.
    Write(instanceConf_, "Out " + (root_ / "out").string() + "\nAnonDirName " +
                                           (root_ / "out").string() + "\nSpool " +
                                           (root_ / "cups-pdf-spool").string() +
                                           "\nGrp root\nUserUMask 0000\nLog " +
                                           (root_ / "log").string() + "\n");
    // -f keeps cupsd in the foreground, so pid_ is the scheduler itself and the destructor's
    // SIGTERM reaches it; -c and -s select the private configuration.
    pid_ = SpawnTied({kCupsd, "-f", "-c", (root_ / "etc/cupsd.conf").string(), "-s",
                  (root_ / "etc/cups-files.conf").string()},
                 (root_ / "log/cupsd.out").string());
    // Waits up to 100 × 100 ms = 10 s for the port to accept, and does not wait at all if the
    // spawn failed.
    for (int i = 0; i < 100 && pid_ > 0 && !Accepts(port_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ~PrivateScheduler() {
    std::error_code ec;
    fs::remove(instanceConf_, ec);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  // A copy would remove the configuration file and signal the scheduler a second time.
  PrivateScheduler(const PrivateScheduler&) = delete;
  PrivateScheduler& operator=(const PrivateScheduler&) = delete;

  // True only while the scheduler was started and accepts connections.
  [[nodiscard]] bool Running() const { return pid_ > 0 && Accepts(port_); }
  [[nodiscard]] std::string Server() const { return "127.0.0.1:" + std::to_string(port_); }
  [[nodiscard]] std::string Log() const { return ReadAll(root_ / "log/error_log"); }
  // The name after cups-pdf:/ selects the cups-pdf-NAME.conf written in the constructor.
  [[nodiscard]] std::string DeviceUri() const { return "cups-pdf:/" + instance_; }

 private:
  fs::path root_;
  std::string instance_;
  fs::path instanceConf_;
  int port_ = -1;
  pid_t pid_ = -1;
};

// Searches recursively, so PDFs in any subfolder of the folder are counted as well.
std::vector<fs::path> PdfsIn(const fs::path& folder) {
  std::vector<fs::path> pdfs;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".pdf") pdfs.push_back(entry.path());
  return pdfs;
}

class CupsPrintTest : public shell_testing::ProgramTest {};

TEST_F(CupsPrintTest, DirectPrintAndScreenPrintArriveAsOnePagePdfs) {
  for (const char* path : {kCupsd, kLpadmin, kPdfinfo, kCupsPdfBackend, kCupsPdfPpd})
    if (!fs::exists(path)) GTEST_SKIP() << path << " is missing (packages cups, printer-driver-cups-pdf, poppler-utils)";
  if (geteuid() != 0) GTEST_SKIP() << "the cups-pdf backend runs only under a scheduler started as root";

  const fs::path root = fs::current_path() / "cups";
  PrivateScheduler scheduler(root);
  ASSERT_TRUE(scheduler.Running()) << ReadAll(root / "log/cupsd.out") << scheduler.Log();
  // The CUPS library reads CUPS_SERVER, so this process and the children it starts talk to the
  // private scheduler.
  setenv("CUPS_SERVER", scheduler.Server().c_str(), 1);
  // -E enables the queue and lets it accept jobs, -v gives the device URI and -P the PPD file.
  ASSERT_EQ(RunToEnd({kLpadmin, "-h", scheduler.Server(), "-p", "vortelin-pdf", "-E", "-v",
                      scheduler.DeviceUri(), "-P", kCupsPdfPpd},
                     (root / "log/lpadmin.out").string()),
            0)
      << ReadAll(root / "log/lpadmin.out");

  // The application ends with the test, not among the exit handlers: the pages' fonts are
  // application fonts, which its destructor removes through Qt's font cache, and that cache is
  // gone by the time a static application would be destroyed.
  int argc = 1;
  char name[] = "cups_print_test";
  char* argv[] = {name, nullptr};
  // The application lives on the stack and ends with the test, as the comment above requires.
  const QGuiApplication app(argc, argv);

  win::SetProfilePath(fs::current_path() / "win.ini");
  // As in the PDF entry the setup dialog saves, the fields are the device name, the driver name
  // and the output, here the queue's name.
  ASSERT_TRUE(win::WriteProfileString("windows", "device", "vortelin-pdf,cups,vortelin-pdf"));
  script().PrintDrivers({"cups", "pdf"}, win::qt::MakeQtPrintDriver);
  Start();
  // The x/y points use indices 1 to 6, with y = x², so they lie on a parabola.
  for (int i = 1; i <= 6; ++i) {
    doc().xValues[i] = i;
    doc().yValues[i] = i * i;
    doc().pointSymbols[i] = '*';
  }
  doc().pointCount = 6;
  doc().plotPointCount = 6;
  StoreText(doc().mainTitle, "Through CUPS");
  doc().printMono = 0;
  // Counted beforehand, so any message box that either print shows (an error, for example) makes
  // the check below fail.
  const std::size_t boxes = backend().MessageBoxes().size();
  // Each print in a run of its own: actions queued behind a print would be taken (and
  // refused by the disabled window) while the print's abort procedure pumps messages.
  for (const int type : {kPrintDirect, kPrintBestFit}) {
    doc().printType = static_cast<std::int16_t>(type);
    script().ChooseMenu(cmd::kDrawXYLine).ChooseMenu(cmd::kPrintXYLine);
    win::detail::System().inputEnded = false;
    Run();
  }
  EXPECT_EQ(backend().MessageBoxes().size(), boxes);

  std::vector<fs::path> pdfs;
  // Waits up to 600 × 100 ms = 60 s for both PDFs to appear.
  for (int i = 0; i < 600 && pdfs.size() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pdfs = PdfsIn(root / "out");
  }
  // The cups-pdf and access logs are collected only to explain a failure.
  std::string logs;
  for (const auto& entry : fs::directory_iterator(root / "log"))
    if (entry.path().filename().string().starts_with("cups-pdf"))
      logs += entry.path().string() + ":\n" + ReadAll(entry.path());
  logs += ReadAll(root / "log/access_log");
  ASSERT_EQ(pdfs.size(), 2u) << logs;
  for (const auto& pdf : pdfs) {
    SCOPED_TRACE(pdf.string());
    const fs::path info = root / "log/pdfinfo.out";
    fs::remove(info);
    // cups-pdf may still be writing the file.
    int status = -1;
    // Retries pdfinfo for up to 300 × 100 ms = 30 s until it exits with 0, that is, until the file
    // can be read.
    for (int i = 0; i < 300 && status != 0; ++i) {
      fs::remove(info);
      status = RunToEnd({kPdfinfo, pdf.string()}, info.string());
      if (status != 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(status, 0) << ReadAll(info);
    // The line is matched with pdfinfo's exact spacing, and it shows the file has exactly one
    // page.
    EXPECT_NE(ReadAll(info).find("Pages:           1\n"), std::string::npos) << ReadAll(info);
  }
}

}  // namespace
