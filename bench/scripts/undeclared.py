# Counting right-angled triangles with whole sides in nested loops, in a function the main
# one calls.
import math


def count_triangles(limit):
    count = 0
    for a in range(1, limit + 1):
        for b in range(a, limit + 1):
            square = a * a + b * b
            c = int(math.sqrt(square))
            if c <= limit and c * c == square:
                count = count + 1
    return count


def main():
    return count_triangles(1200)


if __name__ == "__main__":
    print(main())
