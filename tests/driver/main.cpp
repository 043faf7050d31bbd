#include <iostream>
int main() { std::cout << "not available\n"; return 2; }
