#pragma once

/// Whether the framework starts, loads both system icon strips and resource 1, and measures text.
bool Probe();
