// Selection data as it passes between programs on Wayland: through pipes, read and written in
// the event loop without waiting on the other end.
#include "platform/wayland/PipeTransfer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <csignal>
#include <memory>
#include <optional>
#include <string>

#include "support/RunUntil.h"

namespace platform {
namespace {

struct Pipe {
    Pipe() { EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0); }
    int ends[2] = {-1, -1};
};

std::string bytesOfSize(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(i * 7 % 251);
    }
    return bytes;
}

TEST(PipeTransferTest, ALargeFormatArrivesWholeThroughAPipeThatIsSmallerThanIt) {
    Pipe pipe;
    const std::string sent = bytesOfSize(10 * 1024 * 1024 + 3);
    bool written = false;
    std::optional<std::string> received;
    int progress = 0;
    const PipeWriter writer(pipe.ends[1], sent, [&] { written = true; });
    std::unique_ptr<PipeReader> reader = std::make_unique<PipeReader>(
        pipe.ends[0], PipeReader::Callbacks{.progressed = [&] { ++progress; },
                                            .finished =
                                                [&](std::string bytes) {
                                                    received = std::move(bytes);
                                                    reader.reset();
                                                },
                                            .failed = [] { ADD_FAILURE() << "reading failed"; }});
    ASSERT_TRUE(runUntil([&] { return written && received.has_value(); }));
    EXPECT_EQ(received->size(), sent.size());
    EXPECT_TRUE(*received == sent) << "byte for byte";
    EXPECT_GT(progress, 0) << "the writer was still writing while the reader read";
    EXPECT_EQ(reader, nullptr) << "the reader may be dropped from its own callback";
}

TEST(PipeTransferTest, AReaderThatGoesAwayEndsTheWritingWithoutEndingTheProgram) {
    // As the Wayland services do: a closed pipe is a failed write, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    Pipe pipe;
    bool written = false;
    const PipeWriter writer(pipe.ends[1], bytesOfSize(4 * 1024 * 1024), [&] { written = true; });
    ::close(pipe.ends[0]);
    EXPECT_TRUE(runUntil([&] { return written; }));
}

TEST(PipeTransferTest, AWriterThatNeverEndsIsGivenUpAfterTheLargestFormatWorthKeeping) {
    Pipe pipe;
    bool failed = false;
    const PipeReader reader(pipe.ends[0], {.progressed = [] {},
                                           .finished = [](std::string) { ADD_FAILURE(); },
                                           .failed = [&] { failed = true; }});
    const std::string chunk = bytesOfSize(1024 * 1024);
    const int fd = pipe.ends[1];
    fcntl(fd, F_SETFL, O_NONBLOCK);
    std::size_t sent = 0;
    EXPECT_TRUE(runUntil([&] {
        const ssize_t count = ::write(fd, chunk.data(), chunk.size());
        sent += count > 0 ? static_cast<std::size_t>(count) : 0;
        return failed;
    }));
    EXPECT_GT(sent, PipeReader::maximumSize);
    ::close(fd);
}

}  // namespace
}  // namespace platform

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
