#ifndef STALLEDPIPE_H
#define STALLEDPIPE_H

#include <QString>

#include <atomic>
#include <thread>

// A named pipe that nothing writes to, like a file on a share that stopped
// answering: opening it for reading waits for a writer. So that a reader that
// does wait cannot hang the test, a watcher opens the pipe for writing
// whenever a reader waits in it, which lets the reader go on to an empty
// read, and counts the readers it had to let go.
class StalledPipe
{
public:
    explicit StalledPipe(const QString &path);
    ~StalledPipe();
    StalledPipe(const StalledPipe &) = delete;
    StalledPipe &operator=(const StalledPipe &) = delete;

    QString path() const { return pipePath; }
    int blockedReaders() const { return blocked.load(); }

private:
    void watch();

    QString pipePath;
    std::atomic<int> blocked{0};
    std::atomic<bool> stopping{false};
    std::thread watcher;
};

#endif // STALLEDPIPE_H
