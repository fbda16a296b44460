#include "app/stop_signal.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t received = 0;
// Opened before any signal can come, since a handler may not open files safely.
int endOfInput = -1;

void Note(int signal)
{
    received = signal;
    // A blocking read already under way fails with EINTR (the handler does not ask for a
    // restart); one that starts after this reads the end of /dev/null instead of waiting.
    if (endOfInput >= 0) {
        dup2(endOfInput, STDIN_FILENO);
    }
}

} // namespace

void StopSignal::Install()
{
    if (endOfInput < 0) {
        endOfInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    struct sigaction action = {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int StopSignal::Received()
{
    return received;
}
