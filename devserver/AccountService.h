#pragma once
#include <string>

#include "devserver/Handlers.h"

namespace devserver {

// Modules 10 and 11 and role creation: login and registration with the signature check, ping,
// retrieve-all with its pushes, stamina, guide progress, function unlocking, notices, receipts.
class AccountService {
public:
    static void install(Handlers& h);
    // md5(sid + rand + key + account), the login signature.
    static std::string loginSignature(int sid, int rand, const std::string& key, const std::string& account);
    // md5(sid + key + username + rand), the store receipt signature.
    static std::string receiptSignature(int sid, const std::string& key, const std::string& user, int rand);
};

}  // namespace devserver
