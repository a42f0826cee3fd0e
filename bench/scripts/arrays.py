# Filling and summing an array, as a learner's sieve of primes does.
import math


def main():
    n = 300000
    flags = [False] * (n + 1)
    for i in range(2, n + 1):
        flags[i] = True
    for i in range(2, int(math.sqrt(n)) + 1):
        if flags[i]:
            for j in range(i * i, n + 1, i):
                flags[j] = False
    count = 0
    for i in range(2, n + 1):
        if flags[i]:
            count = count + 1
    return count


if __name__ == "__main__":
    print(main())
