/*
 * Checks the adapters between the game and its platform: order ids, payments through the extension
 * and the payment service, push registration, sharing, and the account service. Native calls are
 * caught by replaceable hooks, and web requests go to a local server that records them and picks
 * the reply. Much of the state is static or held in singletons, so tests set it first and put it
 * back or remove the singleton afterwards. Server handlers run on other threads, so what they
 * share with a test is guarded by a mutex.
 */
#include <mutex>

#include "StartupFixture.h"
#include "client/com/korvalis/PlatformSDK/ExtensionContext.h"
#include "client/com/korvalis/PlatformSDK/SdkExtension.h"
#include "client/com/korvalis/PlatformSDK/SdkExtensionEvent.h"
#include "client/com/korvalis/PlatformSDK/SdkProxy.h"
#include "client/com/singleton/Singleton.h"
#include "client/com/webchat/WebChat.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/sdk/AccountManager.h"
#include "client/sdk/DAndroidHttpServer.h"
#include "client/sdk/DGoogleENDevice.h"
#include "client/sdk/PushNotifications.h"
#include "engine/core/Error.h"

using namespace startup_test;
using com::korvalis::PlatformSDK::ExtensionContext;
using com::korvalis::PlatformSDK::SdkExtension;
using com::korvalis::PlatformSDK::SdkExtensionEvent;
using com::korvalis::PlatformSDK::SdkProxy;
using game::common::Config;
using game::common::Constants;

namespace {

// Undoes percent-encoding (the URI encoding under the form encoding).
std::string percentDecoded(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An escape cut off at the end of the text is copied as it stands. For a whole one such as
        // %7B, the two digits are read as hex 7B, which gives '{'. Digits that are not hex make
        // stoi throw.
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop itself steps over the percent sign.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

TEST(OrderId, ProductServerLetterPlayerAndUnixSeconds) {
    Config::device = "a_gen";
    Constants::SID = 3;
    Constants::UID = 77;
    // A fixed clock makes the last part of the id predictable. The hook is static, so it is
    // cleared at the end of the test.
    sdk::AccountManager::unixTime = [] { return 1766700000LL; };
    // The parts are product, server and player, then the seconds. The letter before the player
    // number depends on the device: x for a_gen, r for a_google.
    EXPECT_EQ(sdk::AccountManager::createTag("12"), "12-3-x77-1766700000");
    Config::device = "a_google";
    EXPECT_EQ(sdk::AccountManager::createTag("0"), "0-3-r77-1766700000");
    sdk::AccountManager::unixTime = nullptr;
    Config::device = "a_gen";
    Constants::SID = 0;
    Constants::UID = 0;
}

TEST(OrderId, WithoutAdapterPaymentsDoNothing) {
    // The adapter is static, so one left by an earlier test has to go before init is tried.
    sdk::AccountManager::reset();
    Constants::WINDOWS = true;
    sdk::AccountManager::curr_device_class = "DGoogleENDevice";
    sdk::AccountManager::init();
    // With WINDOWS set, init creates no adapter even though a class name is given, so the calls
    // below have to cope with a null device.
    EXPECT_FALSE(sdk::AccountManager::device());
    EXPECT_EQ(sdk::AccountManager::accountId(), "");
    sdk::AccountManager::pay("12", "diamonds_60", 6, 1, 60);  // nothing to call
    Constants::WINDOWS = false;
}

TEST(PaymentCallback, UriEncodingKeepsReservedCharacters) {
    EXPECT_EQ(sdk::DGoogleENDevice::encodeURI("a+b/c=d"), "a+b/c=d");
    // The percent sign is itself encoded, as %25; otherwise the receiver could not tell it from
    // the start of an escape.
    EXPECT_EQ(sdk::DGoogleENDevice::encodeURI("100% {ok}"), "100%25%20%7Bok%7D");
    // Characters outside ASCII are encoded byte by byte from their UTF-8 form, so one letter
    // becomes two escapes.
    EXPECT_EQ(sdk::DGoogleENDevice::encodeURI("\xc3\xa9"), "%C3%A9");
    const auto form = sdk::DGoogleENDevice::chargeForm("{\"orderId\":\"1\"}", "ab+/=");
    // Stops here on a wrong size, because the lines below index the form.
    ASSERT_EQ(form.size(), 5u);
    EXPECT_EQ(form[0], (std::pair<std::string, std::string>{"mod", "callback"}));
    EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"act", "a_gen"}));
    EXPECT_EQ(form[2], (std::pair<std::string, std::string>{"payment_method", "google_play"}));
    // Quotes and braces are encoded but the colon stays, as it is a reserved character in a URI.
    EXPECT_EQ(form[3].second, "%7B%22orderId%22:%221%22%7D");
    // This signature consists of letters and reserved characters, so it comes through unchanged.
    EXPECT_EQ(form[4].second, "ab+/=");
}

TEST(PlatformExtension, NoContextAndADisposedContextAreTypeErrors) {
    try {
        SdkProxy proxy(nullptr);
        // Reached only when the constructor does not throw, which would otherwise let the test
        // pass unnoticed.
        ADD_FAILURE() << "a proxy without a context was built";
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "必须提供ExtensionContext实例！");
    }
    auto context = ExtensionContext::createExtensionContext("x", "y");
    SdkProxy proxy(context);
    int events = 0;
    proxy.addEventListener(SdkExtensionEvent::PAY_RECEIVED, [&](engine::Event&) { ++events; });
    proxy.dispose();
    // The context is still held by the test and can report a status, but the disposed proxy no
    // longer passes it on.
    context->status(SdkExtensionEvent::PAY_RECEIVED, "PaySuccess&d&s");
    EXPECT_EQ(events, 0);
    try {
        proxy.web("https://example.com/");
        ADD_FAILURE() << "a disposed proxy called its extension";
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "ExtensionContext为空！");
    }
}

TEST(PlatformExtension, PurchaseStatusNeedsExactlyThreeParts) {
    auto proxy = SdkExtension::getSdkProxy();
    std::vector<std::tuple<bool, std::string, std::string>> got;
    // The proxy is shared and outlives this test, while the listener refers to the local vector,
    // so the connection is cut at the end.
    auto c = proxy->addEventListener(SdkExtensionEvent::PAY_RECEIVED, [&](engine::Event& e) {
        // Listeners that keep the event keep a copy of it.
        auto p = dynamic_cast<SdkExtensionEvent&>(e).clone();
        EXPECT_EQ(p->type(), SdkExtensionEvent::PAY_RECEIVED);
        got.emplace_back(p->payFlag, p->data, p->sign);
    });
    // Status events of the proxy's own context.
    const auto& context = *proxy->extension();
    EXPECT_EQ(context.id(), "com.korvalis.PlatformSDK");
    EXPECT_EQ(context.type(), "KORVALIS");
    context.status(SdkExtensionEvent::PAY_RECEIVED, "PaySuccess&data&sig");
    // Two parts, and the four parts in the next line, still raise an event, but one with payFlag
    // false. So does PayCancel with the right number of parts.
    context.status(SdkExtensionEvent::PAY_RECEIVED, "PaySuccess&data");
    context.status(SdkExtensionEvent::PAY_RECEIVED, "PaySuccess&da&ta&sig");
    context.status(SdkExtensionEvent::PAY_RECEIVED, "PayCancel&data&sig");
    context.status("com.korvalis.PlatformSDK.function.Other", "PaySuccess&data&sig");
    // Five statuses give four events: the one with the unknown code raises none.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], std::make_tuple(true, std::string("data"), std::string("sig")));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(std::get<0>(got[i])) << i;
    c.disconnect();
}

TEST_F(Startup, GooglePurchaseGoesToTheExtensionAndIsConfirmedToThePaymentService) {
    shelltest::TempDir dir;
    // The folder is set before the manager is removed, so that the next one created works in the
    // temporary folder.
    game::utils::LocalShareManager::storeFolder = dir / "store";
    com::singleton::Singleton::remove<game::utils::LocalShareManager>();
    std::vector<std::vector<std::string>> calls;
    // Flattens each native call into one vector, with the function name first and its arguments
    // after it.
    ExtensionContext::native = [&](const std::string& f, const std::vector<std::string>& args) {
        std::vector<std::string> call{f};
        call.insert(call.end(), args.begin(), args.end());
        calls.push_back(call);
    };
    std::mutex mutex;
    std::string data, sign;
    std::string reply = "success";
    web.server().Post("/charge.php", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        // get_param_value has already undone the form encoding. The URI encoding beneath it is
        // still there, so 100% arrives as 100%25 and needs this second step.
        data = percentDecoded(req.get_param_value("data"));
        sign = percentDecoded(req.get_param_value("sign"));
        res.set_content(reply, "text/plain");
    });
    sdk::DGoogleENDevice::chargeUrl = web.base() + "charge.php";
    sdk::DGoogleENDevice::publicKey = "KEY";
    auto device = std::make_shared<sdk::DGoogleENDevice>("a_gen");
    device->init();
    device->pay("12", "diamonds_60", 6, 1, "12-3-x77-1", 60);
    ASSERT_EQ(calls.size(), 1u);
    // Only the goods name, the order id and the key go to the extension; the numbers 6, 1 and 60
    // do not.
    EXPECT_EQ(calls[0], (std::vector<std::string>{"PAY", "diamonds_60", "12-3-x77-1", "KEY"}));
    EXPECT_EQ(device->orderId(), "12-3-x77-1");
    sdk::DGoogleENDevice::applicationId = "com.other.app";
    device->pay("12", "diamonds_60", 6, 1, "12-3-x77-2", 60);
    // The key is handed over only while applicationId equals APP_ID; under another id the last
    // argument is empty.
    EXPECT_EQ(calls[1].back(), "");
    sdk::DGoogleENDevice::applicationId = sdk::DGoogleENDevice::APP_ID;

    // The percent sign, quotes, plus and slash in this purchase would be damaged if either layer
    // of encoding were missing.
    SdkExtension::getSdkProxy()->extension()->status(SdkExtensionEvent::PAY_RECEIVED,
                                                     "PaySuccess&{\"p\":\"100%\"}&ab+/c=");
    ASSERT_TRUE(waitFor([&] { return tipText() == "buySuccess"; }));
    {
        // The block ends the lock before the next status is sent. The handler takes the same
        // mutex, so holding it would keep the reply from ever arriving.
        std::lock_guard lock(mutex);
        EXPECT_EQ(data, "{\"p\":\"100%\"}");
        EXPECT_EQ(sign, "ab+/c=");
        // The reply is compared with its case: with a capital S, the purchase counts as failed.
        reply = "Success";
    }
    SdkExtension::getSdkProxy()->extension()->status(SdkExtensionEvent::PAY_RECEIVED, "PaySuccess&d&s");
    ASSERT_TRUE(waitFor([&] { return tipText() == "buyLose"; }));

    com::view::ViewDispatcher::dispatch("6", std::string("com.korvaa.lufien.google"));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2], (std::vector<std::string>{"MARKET", "com.korvaa.lufien.google"}));
    // Destroying the device also ends its listening for "6", so the dispatch that follows must add
    // no fourth call.
    device.reset();
    com::view::ViewDispatcher::dispatch("6", std::string("x"));
    EXPECT_EQ(calls.size(), 3u);
    ExtensionContext::native = nullptr;
    com::singleton::Singleton::remove<game::utils::LocalShareManager>();
    game::utils::LocalShareManager::storeFolder.clear();
}

TEST_F(Startup, PushTokensRegisterAtMostTwice) {
    std::mutex mutex;
    std::vector<std::string> queries;
    web.server().Get("/push/", [&](const httplib::Request& req, httplib::Response&) {
        std::lock_guard lock(mutex);
        // Joins the four parameters into one string per request, so a single comparison covers
        // both content and order.
        queries.push_back(req.get_param_value("pid") + "," + req.get_param_value("sid") + "," +
                          req.get_param_value("rid") + "," + req.get_param_value("packid"));
    });
    sdk::PushNotifications::PushAddress = web.base() + "push/";
    com::singleton::Singleton::remove<sdk::PushNotifications>();
    auto push = sdk::PushNotifications::getInstance();
    push->start();
    // Starting twice must not register the styles twice: there are 6 afterwards, not 12.
    push->start();
    EXPECT_EQ(push->styles.size(), 6u);
    // With no user name the first registration sends the text null as rid, as the expected query
    // shows.
    Constants::username.clear();
    push->onToken("tok1");
    // Waiting for each request before changing SID and username ties the values to the right
    // token.
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard lock(mutex);
        return queries.size() == 1;
    }));
    Constants::SID = 4;
    Constants::username = "me@mail.com";
    push->onToken("tok2");
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard lock(mutex);
        return queries.size() == 2;
    }));
    push->onToken("tok3");
    auto& http = *game::utils::LoaderManger::http();
    // The third token should cause no request, so there is nothing to count up to. Waiting until
    // no request is open gives a wrongly sent one time to arrive.
    ASSERT_TRUE(waitFor([&] { return http.openRequests() == 0; }));
    std::lock_guard lock(mutex);
    EXPECT_EQ(queries, (std::vector<std::string>{"tok1,0,null,com.korvaa.lufien.google",
                                                 "tok2,4,me@mail.com,com.korvaa.lufien.google"}));
    Constants::username.clear();
    com::singleton::Singleton::remove<sdk::PushNotifications>();
}

TEST_F(Startup, FailedPushRegistrationsUseUpTheTwoSends) {
    std::mutex mutex;
    int requests = 0;
    web.server().Get("/push/", [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        ++requests;
        res.status = 500;
    });
    sdk::PushNotifications::PushAddress = web.base() + "push/";
    com::singleton::Singleton::remove<sdk::PushNotifications>();
    auto push = sdk::PushNotifications::getInstance();
    push->onToken("tok");
    auto& http = *game::utils::LoaderManger::http();
    // A single token brings the counter to 2, since the failed send is followed by another. The
    // counter may get there while the second request is still under way, so open requests are
    // checked too.
    ASSERT_TRUE(waitFor([&] { return push->send_count == 2 && http.openRequests() == 0; }));
    // Failed sends count towards the limit as well, so this token is not sent and the server has
    // still seen 2 requests.
    push->onToken("tok");
    ASSERT_TRUE(waitFor([&] { return http.openRequests() == 0; }));
    std::lock_guard lock(mutex);
    EXPECT_EQ(requests, 2);
    com::singleton::Singleton::remove<sdk::PushNotifications>();
}

TEST(ShareExtension, OneInstanceCallsOutAndPassesOnTheShareResult) {
    std::vector<std::string> calls;
    com::webchat::WebChat::nativeCall = [&](const std::string& f, const std::vector<std::string>& args) {
        // Only the last argument is recorded, which for shareWeChat is the trailing number 2.
        calls.push_back(f + ":" + args.back());
    };
    auto& share = com::webchat::WebChat::manager();
    EXPECT_EQ(share, com::webchat::WebChat::manager());
    share->registerApp("wx123");
    share->shareWeChat("text", "title", "http://x", "/img.png", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"registerApp:wx123", "shareWeChat:2"}));
    std::string result;
    auto c = share->addEventListener(com::webchat::WebChat::ON_RESP_RESULT, [&](engine::Event& e) {
        // The pointer form of any_cast gives null for another type, so this relies on the event
        // carrying a std::string.
        result = *std::any_cast<std::string>(&e.data());
    });
    // A status with another code raises no event, so only the next one sets result.
    share->onStatus("other", "x");
    share->onStatus("onRespResult", "0");
    EXPECT_EQ(result, "0");
    com::webchat::WebChat::nativeCall = nullptr;
}

TEST_F(Startup, AccountServiceRegistrationLogsInAndSessionExpiryRepeatsAtMostThreeTimes) {
    shelltest::TempDir dir;
    game::utils::LocalShareManager::storeFolder = dir / "store";
    com::singleton::Singleton::remove<game::utils::LocalShareManager>();
    com::singleton::Singleton::remove<sdk::DAndroidHttpServer>();
    sdk::DAndroidHttpServer::server_url = web.base() + "7lorlor/";
    std::mutex mutex;
    std::vector<std::string> hits;
    std::string regReply = "{}";
    web.server().Get("/7lorlor/(.*)", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        // The part of the path matched by the group, such as reg.php, selects the reply.
        const std::string file = req.matches[1];
        // The hit is stored before the reply is built, so a get_session_id.php request that is
        // second in the list is answered with s2.
        hits.push_back(file + "?" + req.get_param_value("session_id") + "," + req.get_param_value("email"));
        if (file == "get_session_id.php")
            res.set_content("{\"session_id\":\"s" + std::to_string(hits.size()) + "\"}", "application/json");
        else if (file == "reg.php")
            res.set_content(regReply, "application/json");
        else
            res.set_content("{}", "application/json");
    });
    auto account = sdk::DAndroidHttpServer::getInstance();
    int handled = 0;
    account->registerAccount("me@mail.com", "pw", [&] { ++handled; });
    auto& http = *game::utils::LoaderManger::http();
    // handled alone is not enough: the list should be read only when no request is still open.
    ASSERT_TRUE(waitFor([&] { return handled == 1 && http.openRequests() == 0; }));
    {
        std::lock_guard lock(mutex);
        // A successful registration goes straight on to login.php with the same address, and the
        // handler runs once for both.
        EXPECT_EQ(hits, (std::vector<std::string>{"reg.php?,me@mail.com", "login.php?,me@mail.com"}));
        // Clearing the list makes the count below cover the second registration alone. The reply
        // is changed under the same lock because the handler reads it on the server's thread.
        hits.clear();
        regReply = "{\"error\":\"Session expired, log in again\"}";
    }
    account->registerAccount("me@mail.com", "pw", [&] { ++handled; });
    ASSERT_TRUE(waitFor([&] { return account->register_count == 4 && http.openRequests() == 0; }));
    // Once the repeats are used up, the service's own error text is shown to the player.
    ASSERT_TRUE(waitFor([&] { return tipText() == "Session expired, log in again"; }));
    std::lock_guard lock(mutex);
    // rfind with position 0 can match only at the start, so it works as a prefix test here and
    // leaves out the session and login requests.
    EXPECT_EQ(std::count_if(hits.begin(), hits.end(),
                            [](const std::string& h) { return h.rfind("reg.php", 0) == 0; }),
              3);
    // The value is still the one from the first registration: a registration that ends in the
    // error does not run its handler.
    EXPECT_EQ(handled, 1);
    com::singleton::Singleton::remove<sdk::DAndroidHttpServer>();
    com::singleton::Singleton::remove<game::utils::LocalShareManager>();
    game::utils::LocalShareManager::storeFolder.clear();
}
