// The stand-in game server as a program, for the scenarios that play the real game against it: it listens on a
// free loopback port, writes that port to the file named by its first argument, holds one gift of gold and a
// small ranking, and stops by itself after the seconds of its second argument.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "StandInServer.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    services_test::StandInServer server;
    server.mails = {{"gift-1", "1", "2099-12-31 23:59:59", "0", "250"}};
    server.top = {{"w1", "Rowan", "88"}, {"w2", "Hana", "61"}, {"", "", "1"}};
    server.mine = {"", "", "1"};
    server.myRank = "3";
    server.range = {{"w1", "Rowan", "88"}, {"w2", "Hana", "61"}, {"", "", "1"}};
    std::ofstream(argv[1]) << server.url() << "\n";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    while (std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return 0;
}
