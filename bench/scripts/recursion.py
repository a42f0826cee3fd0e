# A recursive function, as a learner's Fibonacci numbers are worked out.
def fib(n):
    if n < 2:
        return n
    return fib(n - 1) + fib(n - 2)


def main():
    return fib(27)


if __name__ == "__main__":
    print(main())
