import { act, render, renderHook, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ThemeProvider, useTheme } from './theme';

function ThemeProbe() {
  const { theme, toggleTheme } = useTheme();
  return (
    <button type="button" onClick={toggleTheme}>
      {theme}
    </button>
  );
}

afterEach(() => {
  document.documentElement.classList.remove('light', 'dark');
});

describe('ThemeProvider', () => {
  it.each([
    ['light', 'light'],
    ['dark', 'dark'],
    ['Dark', 'light'],
    ['"dark"', 'light'],
    ['', 'light'],
    [null, 'light'],
  ])('starts from the stored value %j as %s', (stored, expected) => {
    if (stored !== null) localStorage.setItem('pelmor-theme', stored);
    render(
      <ThemeProvider>
        <ThemeProbe />
      </ThemeProvider>,
    );
    expect(screen.getByRole('button')).toHaveTextContent(expected);
    expect(document.documentElement).toHaveClass(expected);
    expect(localStorage.getItem('pelmor-theme')).toBe(expected);
  });

  it('toggles between light and dark, storing the value and setting the root class', () => {
    render(
      <ThemeProvider>
        <ThemeProbe />
      </ThemeProvider>,
    );
    const button = screen.getByRole('button');
    act(() => button.click());
    expect(button).toHaveTextContent('dark');
    expect(localStorage.getItem('pelmor-theme')).toBe('dark');
    expect(document.documentElement).toHaveClass('dark');
    expect(document.documentElement).not.toHaveClass('light');
    act(() => button.click());
    expect(localStorage.getItem('pelmor-theme')).toBe('light');
    expect(document.documentElement).toHaveClass('light');
    expect(document.documentElement).not.toHaveClass('dark');
  });

  it('keeps working when the browser refuses to store the theme', () => {
    const setItem = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('QuotaExceededError');
    });
    try {
      render(
        <ThemeProvider>
          <ThemeProbe />
        </ThemeProvider>,
      );
      act(() => screen.getByRole('button').click());
      expect(screen.getByRole('button')).toHaveTextContent('dark');
      expect(document.documentElement).toHaveClass('dark');
    } finally {
      setItem.mockRestore();
    }
  });
});

describe('useTheme', () => {
  it('throws outside the provider', () => {
    // React reports the thrown error on the console before rethrowing it.
    const consoleError = vi.spyOn(console, 'error').mockImplementation(() => {});
    // jsdom reports errors thrown during rendering unless the page handles them.
    const swallow = (event: ErrorEvent) => event.preventDefault();
    window.addEventListener('error', swallow);
    try {
      expect(() => renderHook(() => useTheme())).toThrow(/^useTheme must be used within a ThemeProvider$/);
    } finally {
      window.removeEventListener('error', swallow);
      consoleError.mockRestore();
    }
  });
});
