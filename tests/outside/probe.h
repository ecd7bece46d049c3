#pragma once

/// Whether the framework starts, loads both system icon strips and measures text.
bool Probe();
