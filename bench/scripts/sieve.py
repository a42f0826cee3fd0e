# The primes below a million by the sieve of Eratosthenes, on an array of Booleans.
def main():
    n = 1000000
    composite = [None] * (n + 1)
    for i in range(n + 1):
        composite[i] = False
    for i in range(2, 1001):
        if not composite[i]:
            for j in range(i * i, n + 1, i):
                composite[j] = True
    count = 0
    for i in range(2, n + 1):
        if not composite[i]:
            count = count + 1
    return count


if __name__ == "__main__":
    print(main())
