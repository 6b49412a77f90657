/*
 * Cuts requests out of the socket's byte stream, hands them to the server and queues the replies
 * so that they can be delayed, split, merged or followed by a planned close. A reply goes from
 * sendFrame through emit and enqueue into one ordered stream, which pump writes out as its chunks
 * fall due. Delayed frames wait apart and enter that path later. One flag marks the connection as
 * finished, while another only refuses new frames so that those already queued still go out. The
 * amount of unread output decides whether further requests are served.
 */
#include "devserver/Connection.h"

#include <algorithm>

#include "devserver/FrameLog.h"
#include "devserver/GameServer.h"

namespace devserver {

Connection::Connection(GameServer& server, std::shared_ptr<engine::TcpSocket> socket, int id)
    : server_(server), socket_(std::move(socket)), id_(id) {
    socket_->onData = [this] {
        lastHeard_ = Clock::now();
        serve();
    };
    socket_->onClose = [this] {
        closed_ = true;
        server_.log("#" + std::to_string(id_) + " closed by the client");
    };
    socket_->onIoError = [this](const std::string& e) {
        closed_ = true;
        server_.log("#" + std::to_string(id_) + " error: " + e);
    };
    // With a plan of zero frames, replies are refused from the start, and serve closes the
    // connection once the identity string has matched.
    if (server_.faults().closeAfterFrames == 0) closing_ = true;
}

// The callbacks capture this object, and the socket is shared and may outlive it, so they are
// cleared before the socket is closed.
Connection::~Connection() {
    socket_->onData = nullptr;
    socket_->onClose = nullptr;
    socket_->onIoError = nullptr;
    socket_->close();
}

void Connection::close(const std::string& why) {
    if (closed_) return;
    closed_ = true;
    server_.log("#" + std::to_string(id_) + " closed: " + why);
    socket_->close();
}

namespace {
// Requests answered per connection and turn, so that one busy client cannot keep the others waiting.
constexpr int kBatch = 16;
// Unanswered request bytes kept in memory; past this the socket is not read until they are answered.
constexpr std::size_t kInputBacklog = 64 * 1024;
}  // namespace

// Makes the same tests as serve without consuming any input.
bool Connection::ready() const {
    if (closed_ || outputFull()) return false;
    const auto& in = socket_->input();
    if (!identified_) return in.bytesAvailable() >= server_.settings().shared.identity.size();
    if (in.bytesAvailable() < 5) return false;
    const auto* at = in.data().data() + in.position();
    // The length comes high byte first and covers the payload only: bytes 1 and 2 mean 258, so 263
    // bytes must be there with the header of 5.
    const std::size_t length = (std::size_t{at[0]} << 8) | at[1];
    return in.bytesAvailable() >= 5 + length;
}

void Connection::serve() {
    if (closed_) return;
    auto& in = socket_->input();
    if (!identified_) {
        const std::string& identity = server_.settings().shared.identity;
        // The identity may arrive in pieces; nothing is consumed until all of it is there.
        if (in.bytesAvailable() < identity.size()) return;
        std::string got = in.readUTFBytes(identity.size());
        if (got != identity) {
            socket_->compactInput();
            close("wrong identity string");
            return;
        }
        identified_ = true;
        if (closing_) {
            close("planned close after 0 frames");
            return;
        }
    }
    // Handling a request can close the connection or fill the output, so both are tested again
    // before each frame.
    for (int served = 0; served < kBatch && !closed_ && !outputFull() && in.bytesAvailable() >= 5; ++served) {
        std::size_t start = in.position();
        std::uint16_t length = in.readU16();
        if (in.bytesAvailable() < 3u + length) {
            // The length was already read, so the position goes back to the frame's start and the
            // next call parses it from the beginning.
            in.setPosition(start);
            break;
        }
        int sequence = in.readU8();
        int cmd = in.readU16();
        std::vector<std::uint8_t> payload = in.readBytes(length);
        ++framesReceived_;
        // Sequence numbers wrap from 255 to 0. The first frame has nothing to compare with, and a
        // mismatch is logged while the request is still served.
        if (lastSequence_ >= 0 && sequence != (lastSequence_ + 1) % 256)
            server_.log("#" + std::to_string(id_) + " sequence " + std::to_string(sequence) + ", expected " +
                        std::to_string((lastSequence_ + 1) % 256));
        lastSequence_ = sequence;
        if (server_.settings().logFrames) server_.log(FrameLog::received(id_, sequence, cmd, payload));
        beginBatch();
        server_.handle(*this, cmd, payload);
        endBatch();
    }
    if (closed_) return;
    socket_->compactInput();
    holdOrRead();
}

// Adds up the places where reply bytes can wait: the socket, the stream, the open batch and the
// delayed frames. Both the pause limit and the close limit are measured against this sum.
std::size_t Connection::pendingOutput() const {
    std::size_t delayed = 0;
    for (const auto& d : delayed_) delayed += d.frame.size();
    return socket_->bytesPending() + streamBytes_ + batch_.size() + delayed;
}

bool Connection::outputFull() const {
    return pendingOutput() >= server_.settings().outputPauseBytes;
}

// The socket is read while the client takes its replies and the unanswered requests are few.
void Connection::holdOrRead() {
    const bool full = outputFull();
    // Logs only when the state changes, not on each call.
    if (full != held_) {
        held_ = full;
        server_.log("#" + std::to_string(id_) +
                    (full ? " leaves its replies unread, its requests wait" : " reads its replies again"));
    }
    socket_->setReading(!full && socket_->input().bytesAvailable() < kInputBacklog);
}

void Connection::sendFrame(int cmd, const engine::ByteArray& payload) {
    if (closed_ || closing_) return;
    const FaultPlan& plan = server_.faults();
    // The length field has 16 bits, so 65535 bytes is the longest payload it can state.
    if (payload.length() > 0xFFFF) {
        server_.log("#" + std::to_string(id_) + " frame " + std::to_string(cmd) + " too long, not sent");
        return;
    }
    // Logged ahead of the faults, so withheld and delayed frames appear in the log as well.
    if (server_.settings().logFrames) server_.log(FrameLog::sent(id_, cmd, payload.data()));
    if (plan.withhold.count(cmd)) {
        server_.log("#" + std::to_string(id_) + " withheld " + std::to_string(cmd));
        return;
    }
    engine::ByteArray frame;
    frame.writeU16(static_cast<std::uint16_t>(payload.length()));
    frame.writeU16(static_cast<std::uint16_t>(cmd));
    frame.writeBytes(payload.data());
    auto delay = plan.delayMs.find(cmd);
    // A delayed frame is counted as sent only when pump emits it, and is dropped if a planned
    // close has begun by then.
    if (delay != plan.delayMs.end() && delay->second > 0) {
        delayed_.push_back(
            {Clock::now() + std::chrono::milliseconds(delay->second), std::move(frame.data())});
        return;
    }
    emit(std::move(frame.data()));
}

void Connection::emit(std::vector<std::uint8_t> frame) {
    if (closed_ || closing_) return;
    const FaultPlan& plan = server_.faults();
    ++framesSent_;
    // With a limit of 3, the third frame carries the close mark and emit refuses the fourth.
    bool closeAfter = plan.closeAfterFrames > 0 && framesSent_ >= plan.closeAfterFrames;
    if (closeAfter) closing_ = true;
    auto now = Clock::now();
    if (plan.splitAt > 0 && static_cast<std::size_t>(plan.splitAt) < frame.size()) {
        // Frames batched earlier go first to keep their order. The clear afterwards is needed
        // because a moved-from vector has no guaranteed content.
        if (!batch_.empty()) enqueue(std::move(batch_), now);
        batch_.clear();
        std::vector<std::uint8_t> rest(frame.begin() + plan.splitAt, frame.end());
        frame.resize(static_cast<std::size_t>(plan.splitAt));
        enqueue(std::move(frame), now);
        // A 10-byte frame split at 2 sends 2 bytes now and 8 after the pause. The close mark sits
        // on the second part, so the frame is complete before the connection ends.
        enqueue(std::move(rest), now + std::chrono::milliseconds(plan.splitPauseMs), closeAfter);
    } else if (batchDepth_ > 0 && plan.coalesce && !closeAfter) {
        batch_.insert(batch_.end(), frame.begin(), frame.end());
    } else {
        if (!batch_.empty()) {
            enqueue(std::move(batch_), now);
            batch_.clear();
        }
        enqueue(std::move(frame), now, closeAfter);
    }
    if (batchDepth_ == 0) pump();
}

// These bytes do not count towards the planned close and are still queued once it has begun.
void Connection::sendRaw(std::vector<std::uint8_t> bytes) {
    if (closed_) return;
    enqueue(std::move(bytes), Clock::now());
    if (batchDepth_ == 0) pump();
}

void Connection::enqueue(std::vector<std::uint8_t> bytes, Clock::time_point notBefore, bool closeAfter) {
    // The size is added before the move empties the vector. Passing the limit closes the
    // connection from within this call, so callers must expect it to be closed afterwards.
    streamBytes_ += bytes.size();
    stream_.push_back({std::move(bytes), notBefore, closeAfter});
    const std::size_t limit = server_.settings().outputCloseBytes;
    if (pendingOutput() > limit) close("more than " + std::to_string(limit) + " bytes of replies unread");
}

void Connection::beginBatch() {
    ++batchDepth_;
}

void Connection::endBatch() {
    // Batches nest, and only the outermost end writes. An end without a begin is ignored.
    if (batchDepth_ > 0 && --batchDepth_ == 0) {
        if (!batch_.empty()) {
            enqueue(std::move(batch_), Clock::now());
            batch_.clear();
        }
        pump();
    }
}

void Connection::pump() {
    if (closed_) return;
    auto now = Clock::now();
    // Delayed frames whose time came join the stream in the order they fall due.
    std::stable_sort(delayed_.begin(), delayed_.end(),
                     [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
    std::size_t due = 0;
    while (due < delayed_.size() && delayed_[due].due <= now) ++due;
    if (due > 0) {
        // Taken out of the delayed list before being emitted; otherwise pendingOutput would count
        // their bytes twice while they are queued.
        std::vector<Delayed> ready(
            std::make_move_iterator(delayed_.begin()),
            std::make_move_iterator(delayed_.begin() + static_cast<std::ptrdiff_t>(due)));
        delayed_.erase(delayed_.begin(), delayed_.begin() + static_cast<std::ptrdiff_t>(due));
        // The raised depth keeps emit from calling pump again, and lets frames that fall due
        // together be merged when the plan coalesces.
        ++batchDepth_;
        for (auto& d : ready) emit(std::move(d.frame));
        --batchDepth_;
        if (!batch_.empty()) {
            enqueue(std::move(batch_), now);
            batch_.clear();
        }
    }
    // Only the front chunk is looked at: one that is not yet due holds back those behind it, so
    // the rest of a split frame is never overtaken.
    while (!stream_.empty() && stream_.front().notBefore <= now && !closed_) {
        Chunk chunk = std::move(stream_.front());
        stream_.pop_front();
        streamBytes_ -= chunk.bytes.size();
        if (!socket_->connected()) {
            closed_ = true;
            return;
        }
        socket_->write(std::span<const std::uint8_t>(chunk.bytes));
        if (chunk.closeAfter) {
            socket_->flush();
            close("planned close after " + std::to_string(framesSent_) + " frames");
        }
    }
}

}  // namespace devserver
