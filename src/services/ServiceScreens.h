#pragma once
// The component types of the game server's screens, the nickname popups, the service popups and the device
// services, added to the one list of the game's types.
void registerServiceScreenComponents();
