#pragma once
// Lists the tower screens (cards, grid, board, cost labels, detail, building and removal) with the component
// types.
void registerTowerScreenComponents();
