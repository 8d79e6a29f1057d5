#pragma once

// The one Qt application of the benchmark process, on Qt's offscreen platform, made on first
// use: the benchmarks that shape or paint share it, since a process holds one application
// object.
void ensureOffscreenApplication();
