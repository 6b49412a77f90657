// The stand-in server under load on loopback: 200 raw clients register, create their role and fetch
// all data at once, then one line of chat goes to all of them, then all 200 chat at once. Reports logins
// per second, the time for one chat line to reach every client, the latency of each client (p50, p99)
// for its login replies and for hearing every line of the chat at once, and the connections dropped
// (must be 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "RawClient.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/net/data/c/CGivehero.h"
#include "client/game/net/data/c/CQOTALogin.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "client/game/net/data/s/SChat.h"
#include "client/game/net/data/s/SGivehero.h"
#include "client/game/net/data/s/SQOTALogin.h"
#include "client/game/net/data/s/SRetrieveAllData.h"
#include "devserver/AccountService.h"
#include "devserver/DevServer.h"

namespace {

using devserver::test::RawClient;
namespace c = game::net::data::c;
namespace s = game::net::data::s;
using Clock = std::chrono::steady_clock;

constexpr int kClients = 200;

struct Load {
    engine::IoLoop loop;
    std::unique_ptr<devserver::DevServer> server;
    std::vector<std::unique_ptr<RawClient>> clients;

    Load() : server(std::make_unique<devserver::DevServer>(loop, devserver::DevSettings{})) {
        server->game().logSink = [](const std::string&) {};
        for (int i = 0; i < kClients; ++i)
            clients.push_back(std::make_unique<RawClient>(loop, server->gamePort()));
    }

    // Seconds from the start of a round until each client had what it waited for.
    std::vector<double> latencies;

    // Sends one request per client, then polls until each has the reply `cmd` (false past the limit).
    // With `count`, until each has that many frames of `cmd`.
    template <class MakeRequest>
    bool round(int cmd, MakeRequest make, double limitSeconds = 60, std::size_t count = 1) {
        const auto start = Clock::now();
        for (std::size_t i = 0; i < clients.size(); ++i) clients[i]->send(make(static_cast<int>(i)));
        return waitAll(cmd, limitSeconds, count, start);
    }

    // Polls until every client has received `count` frames of `cmd`.
    bool waitAll(int cmd, double limitSeconds, std::size_t count = 1,
                 Clock::time_point start = Clock::now()) {
        std::vector<std::size_t> got(clients.size(), 0);
        std::size_t left = clients.size();
        const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
        while (left > 0 && Clock::now() < end) {
            loop.pollAll();
            const auto now = Clock::now();
            for (std::size_t i = 0; i < clients.size(); ++i) {
                if (got[i] == count) continue;
                auto& frames = clients[i]->frames;
                for (auto& f : frames)
                    if (f.cmd == cmd && got[i] < count && ++got[i] == count) {
                        --left;
                        latencies.push_back(std::chrono::duration<double>(now - start).count());
                    }
                frames.clear();
            }
        }
        return left == 0;
    }

    // The q-quantile of the latencies since the last call, in milliseconds; the list starts again.
    static double quantileMs(std::vector<double>& seconds, double q) {
        if (seconds.empty()) return 0;
        std::sort(seconds.begin(), seconds.end());
        const auto at = static_cast<std::size_t>(q * static_cast<double>(seconds.size() - 1) + 0.5);
        return seconds[at] * 1000;
    }

    int dropped() const {
        int n = 0;
        for (const auto& cl : clients) n += cl->closed() || !cl->connected();
        return n;
    }
};

void BM_ServerLoad(benchmark::State& state) {
    static int run = 0;
    double loginSeconds = 0, chatSeconds = 0;
    int dropped = 0;
    std::vector<double> loginLatency, chatAllLatency;
    for (auto _ : state) {
        state.PauseTiming();
        Load load;
        const std::string prefix = "load" + std::to_string(run++) + "_";
        state.ResumeTiming();

        const auto t0 = Clock::now();
        const bool loggedIn = load.round(s::SQOTALogin::CMD, [&](int i) {
            c::CQOTALogin req;
            req.type = 1;
            req.rand = 1766740000;
            req.sid = 1;
            req.platform = "a_gen";
            req.account = prefix + std::to_string(i);
            req.password = "secret";
            req.signature =
                devserver::AccountService::loginSignature(1, req.rand, load.clients[0]->key, req.account);
            return req;
        });
        const bool roles = loggedIn && load.round(s::SGivehero::CMD, [](int) {
            c::CGivehero role;
            role.id = 30005;
            return role;
        });
        const bool ready =
            roles && load.round(s::SRetrieveAllData::CMD, [](int) { return c::CRetrieveAllData{}; });
        const auto t1 = Clock::now();
        loginLatency.insert(loginLatency.end(), load.latencies.begin(), load.latencies.end());
        load.latencies.clear();
        if (!ready) {
            state.SkipWithError("not every client logged in within the limit");
            break;
        }

        // The single line goes by horn, so that the world line of every client below is not held back
        // by the chat interval.
        load.server->world().find(prefix + "0")->horn = 1;
        c::CChatSend line;
        line.type = 2;
        line.content = "hello all";
        load.clients[0]->send(line);
        const bool heard = load.waitAll(s::SChat::CMD, 30);
        const auto t2 = Clock::now();
        if (!heard) {
            state.SkipWithError("the chat line did not reach every client");
            break;
        }
        load.latencies.clear();

        // Everyone at once: each client's latency is the time until it heard all the lines. Reported
        // by its counters, outside the timed part, so that the time stays the logins' and one line's.
        state.PauseTiming();
        const bool allHeard = load.round(
            s::SChat::CMD,
            [](int i) {
                c::CChatSend everyone;
                everyone.type = 1;
                everyone.content = "line " + std::to_string(i);
                return everyone;
            },
            60, kClients);
        state.ResumeTiming();
        if (!allHeard) {
            state.SkipWithError("the lines of all clients did not reach every client");
            break;
        }
        chatAllLatency.insert(chatAllLatency.end(), load.latencies.begin(), load.latencies.end());
        loginSeconds += std::chrono::duration<double>(t1 - t0).count();
        chatSeconds += std::chrono::duration<double>(t2 - t1).count();
        dropped += load.dropped();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["clients"] = kClients;
    state.counters["logins_per_s"] = n * kClients / loginSeconds;
    state.counters["chat_to_all_ms"] = chatSeconds / n * 1000;
    state.counters["login_p50_ms"] = Load::quantileMs(loginLatency, 0.5);
    state.counters["login_p99_ms"] = Load::quantileMs(loginLatency, 0.99);
    state.counters["chat_all_p50_ms"] = Load::quantileMs(chatAllLatency, 0.5);
    state.counters["chat_all_p99_ms"] = Load::quantileMs(chatAllLatency, 0.99);
    state.counters["dropped"] = dropped;
    if (dropped > 0) state.SkipWithError("connections were dropped");
}
BENCHMARK(BM_ServerLoad)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
