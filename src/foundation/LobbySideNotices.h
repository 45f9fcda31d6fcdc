#pragma once
// What the screen manager tells the lobby and the services above it while it builds the lobby side and slides to
// the town. Only the application knows those screens, so it delivers the notices; the screen manager includes
// none of their headers, and each notice does nothing while its receiver does not exist.
class LobbySideNotices {
public:
    LobbySideNotices() = delete;

    // The lobby side stands; the first time in a process the daily and away-reward checks run.
    static void lobbySideBuilt();
    // The lobby shows its notice or its hero-get popup, which the top bar must stay behind.
    static bool lobbyPopupShown();
    // The camera starts to slide from the lobby to the town.
    static void townOpening();
};
