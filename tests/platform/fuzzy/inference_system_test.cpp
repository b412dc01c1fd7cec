/*
 * Runs small fuzzy rule sets through the whole path: declare variables, parse rules from text, set
 * inputs, evaluate an output. Both inputs share one pair of sets, so between 0 and 1 High equals
 * the input and Low equals one minus it. The cases thereby pin down the arithmetic of AND, OR and
 * NOT, and the second test the parser's refusals.
 */
#include "platform/fuzzy/inference_system.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace {

// Lies outside the output's range of -1 to 3, so it cannot be mistaken for a rating.
constexpr float NoRuleFires = -7;

InferenceSystem MakeSystem() {
    InferenceSystem system;
    for (const char* name : {"a", "b"}) {
        system.AddInputVariable({name, 0, 1, {{"High", {0, 1, 2, 2}}, {"Low", FuzzySet::Triangle(0, 0, 1)}}});
    }
    // One has its centre at 1, and Two, which spans 1 to 3, counts with its middle, 2.
    system.AddOutputVariable({"out", -1, 3, {{"One", FuzzySet::Singleton(1)}, {"Two", {1, 1, 1, 3}}}});
    return system;
}

// With b at 0.25, AND multiplies: 0.5 * 0.75 = 0.375. OR takes the larger: 0.75, times Two's
// centre 2, is 1.5. An input of 1.5 is outside its variable's range and fires nothing. In the last
// case the strengths 1 and 0.25 give (1 * 2 + 0.25 * 1) / 2 = 1.125; the rule with strength 0 is
// left out of the mean.
TEST(FuzzyInference, RulesRateByStrengthTimesCentre) {
    const struct {
        std::vector<const char*> rules;
        float a;
        float rating;
    } cases[] = {
        {{"IF a IS High AND b IS Low THEN out IS One"}, 0.5f, 0.375f},
        {{"IF a IS High OR b IS Low THEN out IS Two"}, 0.5f, 1.5f},
        {{"IF b IS High OR a IS High AND a IS Low THEN out IS One"}, 0.5f, 0.25f},
        {{"IF  NOT  (a IS High OR b IS  NOT High)  THEN out IS One"}, 0.5f, 0.25f},
        {{"IF a IS Low THEN out IS One"}, 0, 1},
        {{"IF a IS High THEN out IS One"}, 1.5f, NoRuleFires},
        {{"IF a IS High THEN out IS Two", "IF b IS High THEN out IS One", "IF a IS Low THEN out IS One"}, 1, 1.125f},
    };
    for (const auto& c : cases) {
        InferenceSystem system = MakeSystem();
        for (const char* rule : c.rules) ASSERT_TRUE(system.AddRule("rule", rule));
        system.SetInput("a", c.a);
        system.SetInput("b", 0.25f);
        EXPECT_FLOAT_EQ(system.Evaluate(std::array{std::string_view("out")}, NoRuleFires).at("out"), c.rating)
            << c.rules[0];
    }
}

TEST(FuzzyInference, MalformedRulesAreRejected) {
    for (const char* rule :
         {"", "IF", "IF c IS High THEN out IS One", "IF a IS Any THEN out IS One", "IF (a IS High THEN out IS One",
          "IF a IS High THEN a IS High", "IF a IS High THEN out IS One AND", "IF a IS High OR THEN out IS One"}) {
        // A new capture for each rule, so that the count of one line belongs to this rule alone.
        const Log::Capture log;
        EXPECT_FALSE(MakeSystem().AddRule("faulty", rule)) << rule;
        EXPECT_EQ(log.Count("faulty"), 1);
    }
}

}  // namespace
