-- Friends, blocks, reports and chat rooms. Clients read these tables under row-level security
-- and change them only through the procedures, which hold the checks; the one direct write is
-- removing a friendship, which either party may do.

create table public.friendships (
  id uuid primary key default gen_random_uuid(),
  requester_id uuid not null references auth.users (id) on delete cascade,
  addressee_id uuid not null references auth.users (id) on delete cascade,
  status text not null default 'pending' check (status in ('pending', 'accepted')),
  created_at timestamptz not null default now(),
  accepted_at timestamptz,
  check (requester_id <> addressee_id)
);
-- One relation per pair, whoever asked first.
create unique index friendships_pair on public.friendships
  (least(requester_id, addressee_id), greatest(requester_id, addressee_id));
create index friendships_addressee on public.friendships (addressee_id);

create table public.blocks (
  blocker_id uuid not null references auth.users (id) on delete cascade,
  blocked_id uuid not null references auth.users (id) on delete cascade,
  created_at timestamptz not null default now(),
  primary key (blocker_id, blocked_id),
  check (blocker_id <> blocked_id)
);
create index blocks_blocked on public.blocks (blocked_id);

create table public.conversations (
  id uuid primary key default gen_random_uuid(),
  kind text not null check (kind in ('dm', 'group')),
  title text check (char_length(title) <= 100),
  -- The two members' ids in order, so that a pair has at most one one-to-one room.
  dm_key text unique,
  created_by uuid references auth.users (id) on delete set null,
  pinned_message_id uuid,
  created_at timestamptz not null default now(),
  check ((kind = 'dm') = (dm_key is not null))
);

create table public.conversation_members (
  conversation_id uuid not null references public.conversations (id) on delete cascade,
  user_id uuid not null references auth.users (id) on delete cascade,
  -- Keeps the order in which members joined.
  member_order bigint generated always as identity,
  joined_at timestamptz not null default now(),
  last_read_at timestamptz,
  primary key (conversation_id, user_id)
);
create index conversation_members_user on public.conversation_members (user_id);

create table public.messages (
  id uuid primary key default gen_random_uuid(),
  conversation_id uuid not null references public.conversations (id) on delete cascade,
  sender_id uuid not null references auth.users (id) on delete cascade,
  body text not null default '',
  kind text not null default 'text' check (kind in ('text', 'event_card', 'plan', 'poll', 'image')),
  payload jsonb,
  created_at timestamptz not null default now(),
  deleted_at timestamptz
);
create index messages_conversation_created on public.messages (conversation_id, created_at);
create index messages_plans on public.messages ((payload ->> 'start')) where kind = 'plan' and deleted_at is null;

alter table public.conversations
  add constraint conversations_pinned_message_fk
  foreign key (pinned_message_id) references public.messages (id) on delete set null;

create table public.message_reactions (
  message_id uuid not null references public.messages (id) on delete cascade,
  user_id uuid not null references auth.users (id) on delete cascade,
  conversation_id uuid not null references public.conversations (id) on delete cascade,
  kind text not null check (kind in ('like', 'heart', 'check')),
  created_at timestamptz not null default now(),
  primary key (message_id, user_id)
);
create index message_reactions_conversation on public.message_reactions (conversation_id);

create table public.poll_votes (
  message_id uuid not null references public.messages (id) on delete cascade,
  user_id uuid not null references auth.users (id) on delete cascade,
  option_id text not null,
  created_at timestamptz not null default now(),
  primary key (message_id, user_id, option_id)
);

create table public.reports (
  id uuid primary key default gen_random_uuid(),
  reporter_id uuid not null references auth.users (id) on delete cascade,
  reported_user_id uuid references auth.users (id) on delete set null,
  message_id uuid references public.messages (id) on delete set null,
  -- What the message said when it was reported, kept for the reviewers.
  message_body text,
  message_payload jsonb,
  reason text not null check (reason in ('spam', 'abuse', 'inappropriate', 'other')),
  detail text not null default '' check (char_length(detail) <= 1000),
  created_at timestamptz not null default now()
);
create index reports_reporter_created on public.reports (reporter_id, created_at);

-- Whether the signed-in user is a member of a room. Row-level policies of the chat tables use
-- it; it reads the member table with the owner's rights, so the member table's own policy
-- does not recurse.
create function private.is_member(p_conv uuid) returns boolean
language sql stable security definer
set search_path = ''
as $$
  select exists (
    select 1 from public.conversation_members
    where conversation_id = p_conv and user_id = auth.uid())
$$;
grant execute on function private.is_member(uuid) to authenticated;

alter table public.friendships enable row level security;
alter table public.blocks enable row level security;
alter table public.conversations enable row level security;
alter table public.conversation_members enable row level security;
alter table public.messages enable row level security;
alter table public.message_reactions enable row level security;
alter table public.poll_votes enable row level security;
alter table public.reports enable row level security;

revoke all on table public.friendships, public.blocks, public.conversations, public.conversation_members,
  public.messages, public.message_reactions, public.poll_votes, public.reports from anon, authenticated;
grant select, delete on table public.friendships to authenticated;
grant select on table public.blocks, public.conversations, public.conversation_members, public.messages,
  public.message_reactions, public.poll_votes to authenticated;

create policy "either party: select" on public.friendships for select to authenticated
  using ((select auth.uid()) in (requester_id, addressee_id));
create policy "either party: delete" on public.friendships for delete to authenticated
  using ((select auth.uid()) in (requester_id, addressee_id));
create policy "own blocks: select" on public.blocks for select to authenticated
  using (blocker_id = (select auth.uid()));
create policy "members: select" on public.conversations for select to authenticated
  using (private.is_member(id));
create policy "members: select" on public.conversation_members for select to authenticated
  using (private.is_member(conversation_id));
create policy "members: select" on public.messages for select to authenticated
  using (private.is_member(conversation_id));
create policy "members: select" on public.message_reactions for select to authenticated
  using (private.is_member(conversation_id));
create policy "own votes: select" on public.poll_votes for select to authenticated
  using (user_id = (select auth.uid()));
-- Reports are read by the operators only.
