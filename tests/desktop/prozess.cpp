// SPDX-License-Identifier: GPL-3.0-or-later

#include "prozess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace konzertina::desktop {

namespace {

// How long a child gets to end on SIGTERM before it is killed.
constexpr Dauer gnadenfrist{5000};
constexpr Dauer nachsehen{20};

std::string programmPfad(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        return name;
    }
    const char* pfade = std::getenv("PATH");
    std::string rest = pfade ? pfade : "/usr/bin:/bin";
    while (!rest.empty()) {
        const auto doppelpunkt = rest.find(':');
        const std::string ordner = rest.substr(0, doppelpunkt);
        rest = doppelpunkt == std::string::npos ? std::string() : rest.substr(doppelpunkt + 1);
        const std::filesystem::path kandidat = std::filesystem::path(ordner.empty() ? "." : ordner) / name;
        if (::access(kandidat.c_str(), X_OK) == 0) {
            return kandidat;
        }
    }
    throw std::runtime_error("program not found in PATH: " + name);
}

std::vector<char*> zeiger(std::vector<std::string>& texte) {
    std::vector<char*> z;
    z.reserve(texte.size() + 1);
    for (std::string& t : texte) {
        z.push_back(t.data());
    }
    z.push_back(nullptr);
    return z;
}

Ende endeAus(int status) {
    if (WIFSIGNALED(status)) {
        return {true, WTERMSIG(status)};
    }
    return {false, WEXITSTATUS(status)};
}

// Forks and executes; the child's standard output and error go to `ausgabe`. Everything the child does
// between fork and exec is async-signal-safe.
pid_t starten(const Start& start, int ausgabe) {
    if (start.argumente.empty()) {
        throw std::invalid_argument("no program to start");
    }
    std::vector<std::string> argumente = start.argumente;
    argumente[0] = programmPfad(argumente[0]);
    std::vector<std::string> umgebung = umgebungMit(start.umgebung);
    const std::vector<char*> argv = zeiger(argumente);
    const std::vector<char*> envp = zeiger(umgebung);
    const int geerbt = start.geerbterDeskriptor;
    const pid_t eltern = ::getpid();

    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        // Dies with the test, even when the test is killed and no destructor runs.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != eltern) {
            ::_exit(127);
        }
        const int nichts = ::open("/dev/null", O_RDONLY);
        ::dup2(nichts, STDIN_FILENO);
        const int ziel = ausgabe >= 0 ? ausgabe : ::open("/dev/null", O_WRONLY);
        ::dup2(ziel, STDOUT_FILENO);
        ::dup2(ziel, STDERR_FILENO);
        if (geerbt >= 0) {
            // The descriptor is close-on-exec in the test; the child's copy must stay open.
            ::fcntl(geerbt, F_SETFD, 0);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    return pid;
}

} // namespace

std::string Ende::beschreibung() const {
    if (durchSignal) {
        return "killed by signal " + std::to_string(wert) + " (" + ::strsignal(wert) + ")";
    }
    return "exited with status " + std::to_string(wert);
}

std::vector<std::string> umgebungMit(const std::vector<std::string>& aenderungen) {
    std::vector<std::string> umgebung;
    const auto name = [](const std::string& eintrag) { return eintrag.substr(0, eintrag.find('=')); };
    for (char** e = environ; *e; ++e) {
        const std::string eintrag = *e;
        bool ersetzt = false;
        for (const std::string& a : aenderungen) {
            ersetzt = ersetzt || name(a) == name(eintrag);
        }
        if (!ersetzt) {
            umgebung.push_back(eintrag);
        }
    }
    umgebung.insert(umgebung.end(), aenderungen.begin(), aenderungen.end());
    return umgebung;
}

Prozess::Prozess(const Start& start) {
    int ausgabe = -1;
    if (!start.ausgabe.empty()) {
        ausgabe = ::open(start.ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (ausgabe < 0) {
            throw std::runtime_error("cannot write " + start.ausgabe.string());
        }
    }
    try {
        pid_ = starten(start, ausgabe);
    } catch (...) {
        if (ausgabe >= 0) {
            ::close(ausgabe);
        }
        throw;
    }
    if (ausgabe >= 0) {
        ::close(ausgabe);
    }
}

Prozess::~Prozess() {
    beenden();
}

std::optional<Ende> Prozess::warten(Dauer frist) {
    const auto bis = std::chrono::steady_clock::now() + frist;
    while (!ende_) {
        int status = 0;
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            ende_ = endeAus(status);
            break;
        }
        if (r < 0 && errno != EINTR) {
            ende_ = Ende{true, 0};
            break;
        }
        if (std::chrono::steady_clock::now() >= bis) {
            break;
        }
        std::this_thread::sleep_for(nachsehen);
    }
    return ende_;
}

void Prozess::beenden() {
    if (pid_ <= 0 || ende_) {
        return;
    }
    ::kill(pid_, SIGTERM);
    if (warten(gnadenfrist)) {
        return;
    }
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    ende_ = endeAus(status);
}

Ergebnis ausfuehren(const Start& start, Dauer frist) {
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    pid_t pid = -1;
    try {
        pid = starten(start, rohr[1]);
    } catch (...) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        throw;
    }
    ::close(rohr[1]);

    Ergebnis ergebnis;
    const auto bis = std::chrono::steady_clock::now() + frist;
    bool zeitUm = false;
    for (;;) {
        const auto rest = std::chrono::duration_cast<Dauer>(bis - std::chrono::steady_clock::now());
        if (rest.count() <= 0) {
            zeitUm = true;
            break;
        }
        pollfd p{rohr[0], POLLIN, 0};
        const int bereit = ::poll(&p, 1, static_cast<int>(rest.count()));
        if (bereit < 0 && errno == EINTR) {
            continue;
        }
        if (bereit <= 0) {
            zeitUm = bereit == 0;
            break;
        }
        char puffer[4096];
        const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
        if (n <= 0) {
            break; // the tool closed its output: it has ended or is about to
        }
        ergebnis.ausgabe.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(rohr[0]);
    if (zeitUm) {
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!zeitUm) {
        ergebnis.ende = endeAus(status);
    }
    return ergebnis;
}

std::string lsanOptionen(std::string_view weitere) {
    const char* bisher = std::getenv("LSAN_OPTIONS");
    std::string optionen = "LSAN_OPTIONS=";
    if (bisher && *bisher) {
        optionen += std::string(bisher) + ":";
    }
    if (!weitere.empty()) {
        optionen += std::string(weitere) + ":";
    }
    return optionen + "suppressions=" KONZERTINA_FREMDE_LECKS ":print_suppressions=0";
}

} // namespace konzertina::desktop
