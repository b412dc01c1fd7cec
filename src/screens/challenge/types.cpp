/*
 * Ties names in content to the stopwatch and the result page, and "RetryBtn" to the method that
 * the page's retry runs.
 */
#include "screens/challenge/types.h"

#include "platform/content/type_table.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/challenge/after_challenge.h"
#include "screens/challenge/challenge_timer.h"

void RegisterChallengeTypes(TypeTable& types) {
    types.AddComponent<ChallengeTimer>("ChallengeTimer");
    types.AddComponent<AfterChallenge>("AfterChallenge");
    types.AddOperation("RetryBtn", &AfterChallenge::RetryBtn);
}
