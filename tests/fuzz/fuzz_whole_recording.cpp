// SPDX-License-Identifier: GPL-3.0-or-later
// A whole recording, any bytes, played as zonkball-replay plays a file: the
// lines cut by the tool's own reader, the whole file checked first, then read
// again from its first line and played event by event through the headless
// host, with the state line made after every tick that runs (one JSON
// object on one line). Whatever the
// bytes, this must end, in bounded time and memory (run.sh gives each input
// a few seconds and caps its length), and the second reading must come to
// what the first did: the bytes have not changed in between.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LineReader.h"
#include "play/Recording.h"
#include "play/Replay.h"

namespace {

using namespace zonkball;

// The input as the lines of a file, read with the replay tool's readLine.
class Bytes final : public LineSource {
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : file_(fmemopen(const_cast<std::uint8_t*>(data), size, "rb")) {}
    ~Bytes() {
        if (file_) std::fclose(file_);
    }
    bool opened() const { return file_ != nullptr; }
    bool rewind() { return std::fseek(file_, 0, SEEK_SET) == 0; }

    Read next(std::string& line) override { return readSourceLine(file_, line); }

private:
    std::FILE* file_;
};

// The tool's play, with its state lines made and dropped.
void play(Bytes& bytes, const RecordingCheck& checked) {
    RecordingReader reader(bytes);
    RecordingHeader header;
    if (!reader.start(header)) std::abort();  // the check read this header
    std::string error;
    // One JSON object a line, whatever names and numbers the recording holds.
    const auto line = [](const std::string& state) {
        if (state.size() < 3 || state.front() != '{' || state.find('\n') != state.size() - 1) std::abort();
        return true;
    };
    if (!replayRecording(header, reader, line, error)) return;  // a recorded state that cannot be restored
    // The same bytes read the same way the second time.
    if (reader.failed() || reader.cutShort() != checked.cutShort) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;  // fmemopen refuses an empty buffer; an empty file plays nothing
    Bytes bytes(data, size);
    if (!bytes.opened()) std::abort();
    const RecordingCheck checked = checkRecording(bytes);
    if (checked.failed) return 0;
    if (!bytes.rewind()) std::abort();
    play(bytes, checked);
    return 0;
}
