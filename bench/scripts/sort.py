# Sorting an array with a bubble sort: element reads, comparisons and swaps in nested loops.
def main():
    n = 2000
    a = [0] * n
    seed = 12345
    for i in range(n):
        seed = (seed * 1103 + 12345) % 65536
        a[i] = seed
    for i in range(n - 1):
        for j in range(n - 1 - i):
            if a[j] > a[j + 1]:
                t = a[j]
                a[j] = a[j + 1]
                a[j + 1] = t
    return a[0] + a[n // 2] * 3 + a[n - 1] * 7


if __name__ == "__main__":
    print(main())
