# Floating-point arithmetic with built-in functions, as the graph editor evaluates it.
import math


def main():
    x = 0.0
    for i in range(1, 1000001):
        x = x + math.sqrt(i) * 0.5 - i / 3 + math.sin(i / 57.3) * 2
    return round(x, 3)


if __name__ == "__main__":
    print(main())
