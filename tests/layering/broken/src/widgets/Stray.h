#pragma once
// Broken on purpose: a folder outside the layers.
