#pragma once
// Wires the shop screens and their popups to each other once the scene holds them all (the game
// scene and the match scene both call it): one buy popup serves both shop screens, the cart and
// the gun screen share the success popup, and the gun screen's notices use the notice popup;
// the box objects fill the box reward popup.
namespace plat {
class Scene;
}

void LinkShopScreens(plat::Scene& scene);
