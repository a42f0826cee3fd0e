# Calls of small functions, and recursion.
def add(a, b):
    return a + b


def fib(n):
    if n < 2:
        return n
    return fib(n - 1) + fib(n - 2)


def main():
    total = 0
    for i in range(1, 1000001):
        total = add(total, i)
    return total + fib(24)


if __name__ == "__main__":
    print(main())
