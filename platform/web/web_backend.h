#pragma once
// The browser backend (WebAssembly): the page presents the layer's windows as HTML elements and
// client areas as canvases; input comes back through a queue the page fills. Waiting for input
// yields to the browser (ASYNCIFY), so the program's blocking loops run unchanged.

namespace win {

// Makes the browser backend the active one.
void UseWebBackend();

}  // namespace win
