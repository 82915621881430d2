// A picture reader that crashes at once, for the test that the program
// outlives its reader.

#include <cstdlib>

int main() { std::abort(); }
