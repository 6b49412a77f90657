// The stand-in server under load on loopback: 200 raw clients register, create their role and fetch
// all data at once, then one line of chat goes to all of them. Reports logins per second, the time
// for one chat line to reach every client, and the connections dropped (must be 0).
#include <benchmark/benchmark.h>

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

    // Sends one request per client, then polls until each has the reply `cmd` (false past the limit).
    template <class MakeRequest>
    bool round(int cmd, MakeRequest make, double limitSeconds = 60) {
        for (std::size_t i = 0; i < clients.size(); ++i) clients[i]->send(make(static_cast<int>(i)));
        return waitAll(cmd, limitSeconds);
    }

    bool waitAll(int cmd, double limitSeconds) {
        std::vector<bool> got(clients.size(), false);
        std::size_t left = clients.size();
        const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
        while (left > 0 && Clock::now() < end) {
            loop.pollAll();
            for (std::size_t i = 0; i < clients.size(); ++i) {
                if (got[i]) continue;
                auto& frames = clients[i]->frames;
                for (std::size_t k = 0; k < frames.size(); ++k)
                    if (frames[k].cmd == cmd) {
                        frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(k) + 1);
                        got[i] = true;
                        --left;
                        break;
                    }
            }
        }
        return left == 0;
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
        if (!ready) {
            state.SkipWithError("not every client logged in within the limit");
            break;
        }

        c::CChatSend line;
        line.type = 1;
        line.content = "hello all";
        load.clients[0]->send(line);
        const bool heard = load.waitAll(s::SChat::CMD, 30);
        const auto t2 = Clock::now();
        if (!heard) {
            state.SkipWithError("the chat line did not reach every client");
            break;
        }
        loginSeconds += std::chrono::duration<double>(t1 - t0).count();
        chatSeconds += std::chrono::duration<double>(t2 - t1).count();
        dropped += load.dropped();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["clients"] = kClients;
    state.counters["logins_per_s"] = n * kClients / loginSeconds;
    state.counters["chat_to_all_ms"] = chatSeconds / n * 1000;
    state.counters["dropped"] = dropped;
    if (dropped > 0) state.SkipWithError("connections were dropped");
}
BENCHMARK(BM_ServerLoad)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
