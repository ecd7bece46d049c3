/*
 * Turns the answer of Probe() into the exit code.
 */
#include "probe.h"

int main() {
    return Probe() ? 0 : 1;
}
