/*
 * Gives each test a server and clients that share one loop, so both sides advance only while a
 * client pumps it. A test may start the server again with other settings; captured log lines carry
 * over.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RawClient.h"
#include "devserver/DevServer.h"

namespace devserver::test {

// An embedded stand-in on free loopback ports, its log captured.
class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override { start(DevSettings{}); }
    void start(DevSettings settings) {
        // The old server is gone before the new one is built, so the two never overlap.
        server.reset();
        server = std::make_unique<DevServer>(loop, std::move(settings));
        server->game().logSink = [this](const std::string& line) { logLines.push_back(line); };
    }
    std::unique_ptr<RawClient> client(std::string identity = "CARDGAME-CLIENT-1.0.0.0") {
        return std::make_unique<RawClient>(loop, server->gamePort(), std::move(identity));
    }
    bool logged(const std::string& text) const {
        for (const auto& l : logLines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    // Declared before the server, so it is destroyed after it.
    engine::IoLoop loop;
    std::unique_ptr<DevServer> server;
    std::vector<std::string> logLines;
};

}  // namespace devserver::test
