/*
 * Follows components and actors through their life. Reporter writes its current name and the event
 * into g_events, and the test empties that log after an update, so the order of events can be
 * compared as one string. Adding calls initialize at once, while installing waits for the
 * manager's next update.
 */
#include "core/actor/ComponentManager.h"
#include "core/actor/GameActorScript.h"

#include <gtest/gtest.h>

using namespace tarv;

namespace {

std::string g_events;

struct Reporter : vandrel::Component
{
    void initialize() override { report("init"); }
    void onInstall() override { report("install"); }
    void onUninstall() override { report("uninstall"); }
    void updataComponent(float /*dt*/) override { report("update"); }
    void report(const std::string& event) const { g_events += getName() + ":" + event + " "; }
};

} // namespace

TEST(Components, AreInstalledUpdatedAndTakenOffInTurn)
{
    static const vandrel::ComponentInfo info{
        "Reporter", []() -> std::unique_ptr<vandrel::Component> { return std::make_unique<Reporter>(); }};
    ASSERT_TRUE(vandrel::Component::RegsiterComponentInfo(&info));
    {
        vandrel::ComponentManager manager(nullptr);
        vandrel::Component* first = vandrel::Component::newInstance("Reporter").release();
        EXPECT_TRUE(manager.addComponent("x", first));
        // The second add is refused but still renames the component, so it is installed as a.
        EXPECT_FALSE(manager.addComponent("a", first));
        manager.addComponent("b", new Reporter);
        manager.removeComponentByName("b");
        manager.update(1);
        EXPECT_EQ(std::exchange(g_events, {}), "x:init b:init b:uninstall a:install ");

        manager.addComponent("a", new Reporter);
        EXPECT_EQ(manager.getComponentByName("a"), first);
        // The first update of a component installs it instead of updating it, so the newcomer
        // reports install while the first one updates.
        manager.update(1);
        EXPECT_EQ(std::exchange(g_events, {}), "a:init a:update a:install ");

        first->removeSelf();
        manager.update(1);
        EXPECT_EQ(std::exchange(g_events, {}), "a:uninstall a:update ");
    }
    EXPECT_EQ(g_events, "a:uninstall ");
}

TEST(Actors, AreMadeByNameAndDieInStages)
{
    EXPECT_EQ(GameActorBase::createGameActorBase("Actor"), nullptr);
    GameActorScript* actor = GameActorScript::create();
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->name(), "GameActorScript");
    EXPECT_EQ(actor->getSelfActor(), actor);

    // Taking the mark back has no effect: the actor is still going to die, and the later
    // setIsCanRemove call makes it dead.
    actor->setIsDead(true);
    actor->setIsDead(false);
    EXPECT_TRUE(actor->getIsWillDead() && !actor->getIsDead());
    actor->setIsCanRemove(false);
    EXPECT_TRUE(actor->getIsDead() && !actor->getIsCanRemove());
}
