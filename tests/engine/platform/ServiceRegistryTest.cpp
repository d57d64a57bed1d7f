/*
 * Checks that a service is found under the interface it was provided as, and that the registry
 * destroys it when it is replaced, removed or left behind at the registry's own end.
 */
#include <gtest/gtest.h>

#include "engine/platform/ServiceRegistry.h"

using namespace ww;

namespace {

struct Greeter {
    // Virtual, so that destroying a CountedGreeter through a Greeter pointer still runs the
    // destructor that lowers the count.
    virtual ~Greeter() = default;
    virtual int id() const = 0;
};
/// Counts the greeters alive, so a test sees a replaced one go.
struct CountedGreeter : Greeter {
    explicit CountedGreeter(int id) : m_id(id) { ++alive; }
    ~CountedGreeter() override { --alive; }
    int id() const override { return m_id; }
    static inline int alive = 0;
    int m_id;
};
struct Other {};

TEST(ServiceRegistry, FindsWhatWasProvidedByItsInterfaceOnly) {
    ServiceRegistry services;
    EXPECT_EQ(services.find<Greeter>(), nullptr);
    services.provide<Greeter>(std::make_unique<CountedGreeter>(1));
    ASSERT_NE(services.find<Greeter>(), nullptr);
    EXPECT_EQ(services.find<Greeter>()->id(), 1);
    EXPECT_EQ(services.find<Other>(), nullptr);
}

TEST(ServiceRegistry, ReplacingOrRemovingDestroysTheOldService) {
    {
        ServiceRegistry services;
        services.provide<Greeter>(std::make_unique<CountedGreeter>(1));
        services.provide<Greeter>(std::make_unique<CountedGreeter>(2));
        // The second greeter was built while the first still lived, so a count of 1 shows that the
        // first is gone.
        EXPECT_EQ(CountedGreeter::alive, 1);
        EXPECT_EQ(services.find<Greeter>()->id(), 2);
        services.remove<Greeter>();
        EXPECT_EQ(CountedGreeter::alive, 0);
        EXPECT_EQ(services.find<Greeter>(), nullptr);
        // Left in place on purpose: only the registry's destructor can bring the count back to
        // zero.
        services.provide<Greeter>(std::make_unique<CountedGreeter>(3));
    }
    EXPECT_EQ(CountedGreeter::alive, 0);
}

}  // namespace
