// protocol-dump [--request] CMD [HEX...]
// Decodes a payload (without frame) as the server class of CMD, or with --request as its request
// class, and prints the fields in wire order. Exit codes: 0 decoded, 2 bad arguments, bad hex, an
// unknown command or a payload that ends early.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "client/com/net/DataBase.h"
#include "client/com/net/FieldVisitor.h"
#include "client/com/net/HexText.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/RequestCatalogue.h"
#include "engine/codec/ByteArray.h"
#include "engine/core/Error.h"

namespace {

// Turns a command number and a hex payload into a readable list of fields. main has AddCmd or
// RequestCatalogue create the message for the number, fills it with deSerialize and then sends a
// Printer through its fields; for objects in lists, Printer starts further Printers at a greater
// depth. Deserializing has to come first, as the visit prints what the message holds by then. The
// text is collected in a string and written at the end, so an engine::Error on the way leaves
// standard output empty.
constexpr int exitBadInput = 2;

const char* widthName(com::net::NumberWidth w) {
    switch (w) {
        case com::net::NumberWidth::u8:
            return "u8";
        case com::net::NumberWidth::u16:
            return "u16";
        case com::net::NumberWidth::i16:
            return "i16";
        case com::net::NumberWidth::i32:
            // Leaves for the return below, which also covers a value outside the enum. With no
            // default label, compilers can warn about a width that has no case.
            break;
    }
    return "i32";
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    // unsigned matters here: as negative chars, bytes from 0x80 up would count as below 0x20 and
    // be escaped. This way UTF-8 text passes unchanged, while a newline becomes \x0A.
    for (unsigned char ch : s) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20 || ch == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", ch);
            out += buf;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out + "\"";
}

// Prints one field per line, value objects of lists indented below their list.
class Printer final : public com::net::FieldVisitor {
public:
    Printer(std::ostream& out, int depth) : out_(out), depth_(depth) {}

    void number(std::string_view name, com::net::NumberWidth w, std::int32_t& v) override {
        line() << name << " (" << widthName(w) << "): " << v << "\n";
    }
    void text(std::string_view name, std::string& v) override {
        // A login request carries the password in clear; it is never printed.
        line() << name << " (text, " << v.size()
               << " bytes): " << (name == "password" ? "(hidden)" : quoted(v)) << "\n";
    }
    void numbers(std::string_view name, com::net::NumberWidth w, com::net::NumberList& l) override {
        line() << name << " (list of " << widthName(w) << ", " << l.size() << "): [";
        for (std::size_t i = 0; i < l.size(); ++i) out_ << (i ? ", " : "") << l.get(i);
        out_ << "]\n";
    }
    // At depth 1 the list line is indented by 2 spaces, each index line by 4 and the element's
    // fields by 6. A list inside an element comes back here through visitFields, one Printer
    // deeper. A null element shows its index line only.
    void objects(std::string_view name, com::net::ObjectList& l) override {
        line() << name << " (list of " << l.elementName() << ", " << l.size() << ")\n";
        for (std::size_t i = 0; i < l.size(); ++i) {
            Printer inner(out_, depth_ + 1);
            inner.line() << "[" << i << "] " << l.elementName() << "\n";
            if (com::net::DataBase* e = l.at(i)) {
                Printer fields(out_, depth_ + 2);
                e->visitFields(fields);
            }
        }
    }

private:
    // Writes the indent and returns the stream, so it is called once at the start of each output
    // line.
    std::ostream& line() { return out_ << std::string(static_cast<std::size_t>(depth_) * 2, ' '); }
    // Shared with the nested printers, which keeps their lines in visiting order; the stream must
    // outlive them.
    std::ostream& out_;
    int depth_;
};

int parseCmd(const std::string& s) {
    std::size_t used = 0;
    int cmd = -1;
    try {
        cmd = std::stoi(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoi stops at the first character it cannot use, so the count is compared with the length:
    // "12ab" uses 2 of 4 and is refused. Text that makes stoi throw leaves cmd at -1 and fails the
    // range check.
    if (used != s.size() || s.empty() || cmd < 0 || cmd > 65535)
        throw engine::Error("command '" + s + "' is not a number from 0 to 65535");
    return cmd;
}

int usage() {
    std::cerr << "usage: protocol-dump [--request] CMD [HEX...]\n"
                 "  decodes the payload HEX (pairs of hex digits, blanks allowed between bytes) as the\n"
                 "  server message CMD, or as the request CMD with --request\n";
    return exitBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool request = false;
    // Recognised only as the first argument; once it is removed, the command is args[0] in both
    // modes.
    if (!args.empty() && (args[0] == "--request" || args[0] == "-r")) {
        request = true;
        args.erase(args.begin());
    }
    if (args.empty() || args[0] == "--help" || args[0] == "-h") return usage();

    try {
        const int cmd = parseCmd(args[0]);
        std::string hex;
        // Joined with blanks, so bytes given as separate arguments or as one quoted string read
        // the same. Without any HEX the payload is empty.
        for (std::size_t i = 1; i < args.size(); ++i) hex += (i > 1 ? " " : "") + args[i];
        engine::ByteArray payload(com::net::HexText::parse(hex));

        using game::net::data::AddCmd;
        using game::net::data::RequestCatalogue;
        auto message = request ? RequestCatalogue::create(cmd) : AddCmd::create(cmd);
        if (!message)
            throw engine::Error("no " + std::string(request ? "request" : "server") + " class has command " +
                                std::to_string(cmd));
        // A server message is labelled a reply if the request catalogue has an entry for the same
        // command, and a push otherwise.
        const char* kind = request ? "request" : RequestCatalogue::cmdData().find(cmd) ? "reply" : "push";
        message->deSerialize(payload);

        std::ostringstream out;
        out << message->className() << " " << cmd << " " << kind << ", " << payload.length() << " bytes\n";
        Printer printer(out, 1);
        message->visitFields(printer);
        // Surplus bytes are reported after the fields and still end with exit code 0.
        if (payload.bytesAvailable() > 0)
            out << "(" << payload.bytesAvailable() << " bytes after the last field, ignored)\n";
        std::cout << out.str();
        return 0;
    } catch (const engine::Error& e) {
        std::cerr << "protocol-dump: " << e.what() << "\n";
        return exitBadInput;
    }
}
