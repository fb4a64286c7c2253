import { act, render } from '@testing-library/react';
import { MemoryRouter, useNavigate, type NavigateFunction } from 'react-router-dom';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ScrollToTop } from './ScrollToTop';
import { ROUTER_FUTURE } from './App';

describe('ScrollToTop', () => {
  afterEach(() => vi.restoreAllMocks());

  it('scrolls to the top when the path changes, not when only the query does', () => {
    const scrollTo = vi.spyOn(window, 'scrollTo').mockImplementation(() => {});
    let navigate: NavigateFunction = () => {};
    function Grab() {
      navigate = useNavigate();
      return null;
    }
    render(
      <MemoryRouter initialEntries={['/knowledge/tides']} future={ROUTER_FUTURE}>
        <ScrollToTop />
        <Grab />
      </MemoryRouter>,
    );
    expect(scrollTo).toHaveBeenCalledTimes(1);
    act(() => navigate('/knowledge/tides?exhibition=river-life'));
    expect(scrollTo).toHaveBeenCalledTimes(1);
    act(() => navigate('/knowledge/seasons'));
    expect(scrollTo).toHaveBeenCalledTimes(2);
    expect(scrollTo).toHaveBeenLastCalledWith(expect.objectContaining({ top: 0, left: 0 }));
  });
});
