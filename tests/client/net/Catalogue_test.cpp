/*
 * Runs the table from Catalogue1Cases.h against the real classes and the command registry. Each
 * entry first has its empty length, field names and number compared; then an object is filled,
 * written, read into a second one and written again. The remaining tests compare the registry with
 * a hand-written list of numbers and copy a hero push into a hero record by field name.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Catalogue1Cases.h"
#include "FieldFiller.h"
#include "client/com/net/FieldAccess.h"
#include "client/game/net/data/AddCmd.h"

using catalogue1::ClassCase;
using catalogue1::Kind;
using com::net::FieldAccess;
using com::net::NumberWidth;

namespace {

// Joins names the way the table writes them: {"id", "pile"} gives "id pile", and an empty vector
// gives an empty text.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

using Filler = catalogue_support::FieldFiller;

}  // namespace

TEST(Catalogue1, EveryClassHasTheTableLayout) {
    for (const ClassCase& c : catalogue1::allCases()) {
        auto m = c.make();
        SCOPED_TRACE(std::string(m->className()));
        // A new object has empty lists and texts, so this measures the fixed part alone.
        EXPECT_EQ(m->serialize().length(), c.emptyLength);
        EXPECT_EQ(joined(FieldAccess::names(*m)), c.fieldNames);
        EXPECT_EQ(m->getCmd(), c.cmd);
    }
}

TEST(Catalogue1, EveryClassRoundTripsFilledFields) {
    for (const ClassCase& c : catalogue1::allCases()) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            auto sent = c.make();
            SCOPED_TRACE(std::string(sent->className()) + " seed " + std::to_string(seed));
            // With a new filler for each object the values depend on the seed and the class, not
            // on the entry's place in the table, so a failure can be repeated from the trace.
            Filler filler(seed);
            sent->visitFields(filler);
            if (!c.fieldNames.empty()) {
                // Shows that the filler really changed something; otherwise two default objects
                // would pass the checks below. A class without fields equals a fresh one and is
                // left out.
                EXPECT_FALSE(FieldAccess::equals(*sent, *c.make()));
            }

            engine::ByteArray bytes = sent->serialize();
            auto got = c.make();
            got->deSerialize(bytes);
            EXPECT_EQ(bytes.bytesAvailable(), 0u);
            EXPECT_TRUE(FieldAccess::equals(*got, *sent)) << FieldAccess::describe(*sent) << "\n"
                                                          << FieldAccess::describe(*got);
            EXPECT_EQ(got->serialize().data(), bytes.data());
        }
    }
}

TEST(Catalogue1, RegistryHoldsExactlyTheServerClassesOfModules13And14) {
    // Command table of modules 13 and 14: replies and pushes.
    const std::map<int, std::string> expected = {
        {13001, "SAllgoods"},
        {13003, "SSetEquip"},
        {13005, "SStrengthen"},
        {13006, "SStrengthenCD"},
        {13010, "SEmbed"},
        {13011, "SUnembed"},
        {13012, "SForge"},
        {13021, "SShop"},
        {13027, "SBags"},
        {13028, "SOversellItem"},
        {13030, "SDelGoods"},
        {13022, "SGetMagicOrbs"},
        {13024, "SMagicOrbsState"},
        {13025, "SJewelry"},
        {13040, "SLuck_start"},
        {13042, "SLuck_rebate"},
        {13044, "SLuck_rank"},
        {13045, "SLuckInitInfo"},
        {13052, "SSign"},
        {13056, "SGet_sign"},
        {13059, "SGet_tollgatePrize"},
        {13062, "SPictorialial"},
        {13064, "SRolePictrue"},
        {13066, "SClientInfoStore"},
        {13067, "SHerosoul"},
        {13068, "SGetherosoul"},
        {13026, "SJewelryequ"},
        {13032, "SOversellMagicOrbs"},
        {13051, "SSend_sign"},
        {13054, "SOffset_sign"},
        {13058, "STollgateNotice"},
        {14001, "SEmbattle"},
        {14010, "SPurge"},
        {14020, "SSearchhero"},
        {14022, "SBuyhero"},
        {14023, "SGivehero"},
        {14032, "SHeroTab"},
        {14034, "SHeroDismissal"},
        {14036, "SHeroPotion"},
        {14037, "SHeroStar"},
        {14038, "SIsHeroBuy"},
        {14039, "SHeroBuy"},
        {14002, "SGet_all_hero"},
        {14015, "SDeletehero"},
        {14019, "SHerolock"},
        {14025, "SNewhero"},
        {14030, "SAbsorb"},
    };
    // A map drops a repeated key silently, so a number typed twice would show up as a short count:
    // 31 for module 13 and 16 for module 14.
    ASSERT_EQ(expected.size(), 31u + 16u);

    game::net::data::AddCmd::init();
    std::map<int, std::string> registered;
    for (const auto& [cmd, entry] : game::net::data::AddCmd::cmdData().entries()) {
        EXPECT_EQ(entry.name[0], 'S') << cmd << " " << entry.name;
        auto m = entry.create();
        EXPECT_EQ(m->getCmd(), cmd);
        EXPECT_EQ(m->className(), entry.name);
        // The checks above apply to each registered class, but the list covers two modules, so
        // numbers outside 13000 to 14999 stay out of the comparison.
        if (cmd >= 13000 && cmd < 15000) registered.emplace(cmd, entry.name);
    }
    EXPECT_EQ(registered, expected);

    // Each request is answered under its own number by the reply of the same name.
    for (const ClassCase& c : catalogue1::allCases()) {
        if (c.kind != Kind::request) continue;
        auto req = c.make();
        const auto* reply = game::net::data::AddCmd::getClassByModule(c.cmd);
        // Ends the test on a missing reply, since the next check reads through the pointer.
        ASSERT_NE(reply, nullptr) << req->className();
        EXPECT_EQ(reply->name, "S" + std::string(req->className().substr(1)));
    }
    // A number without a class yields null from either lookup.
    EXPECT_EQ(game::net::data::AddCmd::create(12000), nullptr);
    EXPECT_EQ(game::net::data::AddCmd::getClassByModule(13002), nullptr);
}

TEST(Catalogue1, HeroPushCopiesIntoAHeroRecordByName) {
    catalogue1::s::SNewhero pushed;
    Filler filler(7);
    pushed.visitFields(filler);
    catalogue1::vo::HeroVO hero;
    // 22 is the count of names in heroFields, so no field was skipped; the equal bytes then show
    // that order and widths agree too.
    EXPECT_EQ(FieldAccess::copyByName(pushed, hero), 22);
    EXPECT_EQ(hero.serialize().data(), pushed.serialize().data());
    EXPECT_EQ(FieldAccess::number(hero, "anitCrit"), pushed.anitCrit.value);
}
